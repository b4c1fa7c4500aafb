/*
 * Builds the widget tree of a spoken scene and looks up the portraits shown in it.
 * buildDialoguePanel hangs both bars, the portraits and the text under one animated object, so a
 * single animation can move them together. The struct it returns holds plain pointers into that
 * tree and must not be used after the tree is gone.
 */
#include "story/DialoguePanel.h"

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "story/DialogueLayout.h"

namespace story {
namespace {

using eng::GameObject, eng::Vec2;

constexpr float kMargin = 24;
constexpr Vec2 kTextBox{1064, 112};
constexpr int kCanvasOrder = 9;  // the level's HUD and windows draw at 10

void bar(GameObject& bars, bool top) {
    GameObject& o = child(bars, top ? "bar_top" : "bar_bottom");
    auto& rt = o.addComponent<eng::RectTransform>();
    // The anchors span the full width, so a sizeDelta x of 0 means as wide as the canvas. The
    // pivot sits on the same edge as the anchors, so the height grows inwards from that edge.
    rt.anchorMin = {0, top ? 1.0f : 0.0f};
    rt.anchorMax = {1, top ? 1.0f : 0.0f};
    rt.pivot = {0.5f, top ? 1.0f : 0.0f};
    rt.sizeDelta = {0, top ? kTopBar : kBottomBar};
    auto& img = o.addComponent<eng::Image>();
    img.color = {0.04f, 0.03f, 0.06f, 1};
    // Taps pass through to whatever lies beneath the bar.
    img.raycastTarget = false;
}

// Both speakers take the same place beside the text: only one speaks at a time.
GameObject& portrait(GameObject& bars, const char* name, eng::Image*& image) {
    GameObject& o = child(bars, name, false);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.setAnchors({0, 0});
    rt.pivot = {0, 0};
    rt.sizeDelta = {kPortrait, kPortrait};
    rt.setAnchoredPosition({kMargin, 8});
    image = &o.addComponent<eng::Image>();
    image->raycastTarget = false;
    return o;
}

}  // namespace

DialoguePanel buildDialoguePanel(GameObject& owner, bool secondSpeaker) {
    DialoguePanel panel;
    GameObject& canvas = child(owner, "dialogue_canvas");
    canvas.addComponent<eng::RectTransform>();
    canvas.addComponent<eng::Canvas>().sortingOrder = kCanvasOrder;
    GameObject& bars = child(canvas, "blackBars");
    bars.addComponent<eng::RectTransform>().stretch();
    bars.addComponent<eng::Animator>("ui/layouts/story_bars.anim.json");
    bar(bars, true);
    bar(bars, false);
    panel.bars = &bars;
    panel.speaker = &portrait(bars, "go_image_speaker", panel.speakerImage);
    // Without a second speaker both speaker2 pointers stay null, so callers must test them.
    if (secondSpeaker) panel.speaker2 = &portrait(bars, "go_image_speaker_2", panel.speaker2Image);
    GameObject& line = child(bars, "text_dialogue");
    auto& rt = line.addComponent<eng::RectTransform>();
    rt.setAnchors({0, 0});
    rt.pivot = {0, 1};
    rt.sizeDelta = kTextBox;
    // The pivot is the box's top left corner. Its left edge is 2 * 24 + 120 = 168, one margin past
    // the portrait, and its right edge 168 + 1064 = 1232. Its top is 136 - 12 = 124 and its bottom
    // 124 - 112 = 12, so it stays inside the bottom bar.
    rt.setAnchoredPosition({2 * kMargin + kPortrait, kBottomBar - 12});
    panel.text = &line.addComponent<eng::Text>("", 32, eng::TextAlign::TopLeft);
    panel.text->color = {1, 1, 1, 1};
    panel.text->raycastTarget = false;
    return panel;
}

std::vector<eng::Sprite> speakerPictures(const std::string& name) {
    const eng::SpriteSheet* sheet = eng::SpriteSheet::load("sprites/story_portraits.json");
    std::vector<eng::Sprite> out;
    // A missing picture is skipped, not left as a gap: with only "_1" in the sheet, that picture
    // is at index 0. A missing sheet gives an empty list.
    for (const char* mood : {"_0", "_1"})
        if (sheet && sheet->clip(name + mood)) out.push_back(sheet->firstOfClip(name + mood));
    return out;
}

}  // namespace story
