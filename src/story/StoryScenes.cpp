/*
 * Assembles the intro cutscene's objects in code and hands them to one CutsceneIntro, which plays
 * them. buildIntro creates that component, loads its story, then builds two separate trees: a
 * screen canvas with bars, portraits, text lines and the skip button, and a far-off stage with
 * nine pictures, their actors and a camera. The canvas and stage builders store what the cutscene
 * needs in the intro's own fields, so those are complete only once both have run. startIntro later
 * sets the existing intro going.
 */
#include "story/StoryScenes.h"

#include <cmath>
#include <string>

#include "engine/BoxCollider.h"
#include "engine/Body.h"
#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/SavingScript.h"
#include "story/CutsceneChickController.h"
#include "story/CutsceneChickGroundCheck.h"
#include "story/CutsceneIntro.h"
#include "story/DialogueLayout.h"

namespace story {
namespace {

using eng::GameObject, eng::Vec2;

// The intro's stage lies far from anything a village draws, under its own camera.
constexpr Vec2 kStage{-4000, -4000};
// A picture is 180 high, so its bottom edge lies at -90 and this line runs 30 rows above it.
constexpr float kGround = -60;  // the pictures' ground line, from the stage's centre
constexpr Vec2 kPictureSize{320, 180};  // each scene's picture (sprites/intro_scenes)
eng::RectTransform& rectOf(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.setAnchors(anchor);
    rt.pivot = pivot;
    rt.sizeDelta = size;
    rt.setAnchoredPosition(pos);
    return rt;
}

// A sheet that does not load, or one without the clip, gives an empty sprite, so firstOfClip is
// asked only for a clip that exists.
eng::Sprite clipSprite(const char* sheet, const std::string& clip) {
    const eng::SpriteSheet* s = eng::SpriteSheet::load(sheet);
    return s && s->clip(clip) ? s->firstOfClip(clip) : eng::Sprite{};
}

GameObject& picture(GameObject& stage, int i) {
    GameObject& o = child(stage, "scene_" + std::to_string(i), false);
    auto& r = o.addComponent<eng::SpriteRenderer>(clipSprite("sprites/intro_scenes.json", "scene_" + std::to_string(i)));
    r.sortingOrder = i == 7 ? 2 : 1;  // scene 7 fades out over scene 8
    return o;
}

// The box is 20 high and centred 10 below the ground line, so its top edge is at -70 + 10 = -60,
// exactly kGround.
GameObject& floorOf(GameObject& scene) {
    GameObject& f = child(scene, "floor");
    f.transform().setLocalPosition({0, kGround - 10, 0});
    f.addComponent<eng::BoxCollider>(Vec2{320, 20}).isStatic = true;
    return f;
}

// The chick starts `height` above the ground line. Its 8 by 8 box hangs from 0 down to -8 and the
// sensor on the child spans -9.5 to -6.5, so the sensor straddles the underside and can overlap
// the floor a standing chick only touches. The check is given this one floor object, which must
// therefore exist before the chicks.
void chick(GameObject& scene, GameObject& floor, GameObject& anchor, float x, float height) {
    GameObject& c = child(scene, "cutscene_chick");
    c.transform().setLocalPosition({x, kGround + height, 0});
    auto& r = c.addComponent<eng::SpriteRenderer>();
    r.sortingOrder = 10;
    c.addComponent<eng::Animator>("anim/chick.anim.json");
    c.addComponent<eng::BoxCollider>(Vec2{8, 8}, Vec2{0, -4});
    c.addComponent<eng::Body>();
    auto& controller = c.addComponent<CutsceneChickController>();
    controller.actualTarget = &anchor;
    GameObject& feet = child(c, "ground_check");
    auto& sensor = feet.addComponent<eng::BoxCollider>(Vec2{6, 3}, Vec2{0, -8});
    sensor.isTrigger = true;
    auto& check = feet.addComponent<CutsceneChickGroundCheck>();
    check.chick = &controller;
    check.floor = &floor;
}

// The text hangs from the portrait's inner top corner and runs away from it: rightwards from the
// left portrait, leftwards from the right one. Its width is 1280 less the portrait and three gaps
// of 24: screen edge to portrait, portrait to text, text to the far edge.
eng::Text& line(GameObject& portrait, bool left) {
    GameObject& o = child(portrait, left ? "text_dialogue_left" : "text_dialogue_right");
    const float width = 1280 - 3 * 24 - kPortrait;
    rectOf(o, {left ? 1.0f : 0.0f, 1}, {left ? 0.0f : 1.0f, 1}, {left ? 24.0f : -24.0f, -4}, {width, kBottomBar - 24});
    auto& t = o.addComponent<eng::Text>("", 32, eng::TextAlign::TopLeft);
    t.color = {1, 1, 1, 1};
    t.raycastTarget = false;
    return t;
}

// Returns the portrait's object and hands its Image back through `image`, because the intro keeps
// both: the object also carries the text line as its child.
GameObject& portrait(GameObject& canvas, bool left, eng::Image*& image) {
    GameObject& o = child(canvas, left ? "go_image_speaker_left" : "go_image_speaker_right", false);
    rectOf(o, {left ? 0.0f : 1.0f, 0}, {left ? 0.0f : 1.0f, 0}, {left ? 24.0f : -24.0f, 8}, {kPortrait, kPortrait});
    image = &o.addComponent<eng::Image>();
    image->raycastTarget = false;
    return o;
}

// Each bar's anchors span the full width, so a sizeDelta of 0 across means as wide as the canvas.
// The pivot sits on the screen edge the bar belongs to, so its height grows inwards.
void bars(GameObject& canvas, CutsceneIntro& intro) {
    GameObject& b = child(canvas, "blackBars");
    b.addComponent<eng::RectTransform>().stretch();
    b.addComponent<eng::Animator>("ui/layouts/story_bars.anim.json");
    for (bool top : {true, false}) {
        GameObject& bar = child(b, top ? "bar_top" : "bar_bottom");
        auto& rt = bar.addComponent<eng::RectTransform>();
        rt.anchorMin = {0, top ? 1.0f : 0.0f};
        rt.anchorMax = {1, top ? 1.0f : 0.0f};
        rt.pivot = {0.5f, top ? 1.0f : 0.0f};
        rt.sizeDelta = {0, top ? kTopBar : kBottomBar};
        auto& img = bar.addComponent<eng::Image>();
        img.color = {0.04f, 0.03f, 0.06f, 1};
        img.raycastTarget = false;
    }
    intro.blackBars = &b;
}

// The click handler holds the intro by reference, so the intro must live as long as the button.
// The caption takes no raycasts, which leaves the press to the button's own image.
void skipButton(GameObject& canvas, CutsceneIntro& intro) {
    GameObject& o = child(canvas, "button_skip");
    rectOf(o, {1, 1}, {1, 1}, {-16, -6}, {176, 44});
    o.addComponent<eng::Image>(clipSprite("ui/ui_button.json", "normal"), eng::Image::Type::Sliced);
    o.addComponent<eng::Button>().onClick.add([&intro] { intro.skipCutScene(); });
    GameObject& caption = child(o, "Caption");
    caption.addComponent<eng::RectTransform>().stretch(4);
    auto& t = caption.addComponent<eng::Text>(eng::Localization::get("cutscene_skip"), 32, eng::TextAlign::Center);
    t.color = {1, 1, 1, 1};
    t.raycastTarget = false;
    intro.skipButton = &o;
}

// The portraits come before the text lines, since each line is made a child of its portrait
// through the field just filled.
void canvasOf(CutsceneIntro& intro) {
    GameObject& canvas = GameObject::create("Cutscene_intro_canvas", false);
    canvas.addComponent<eng::RectTransform>();
    canvas.addComponent<eng::Canvas>().sortingOrder = 50;
    bars(canvas, intro);
    intro.goImageSpeakerLeft = &portrait(canvas, true, intro.imageSpeakerLeft);
    intro.goImageSpeakerRight = &portrait(canvas, false, intro.imageSpeakerRight);
    intro.textDialogueLeft = &line(*intro.goImageSpeakerLeft, true);
    intro.textDialogueRight = &line(*intro.goImageSpeakerRight, false);
    skipButton(canvas, intro);
    const char* faces = "sprites/story_portraits.json";
    intro.spritesSpeakerLeft = {clipSprite(faces, "bunny_0"), clipSprite(faces, "bunny_1"), clipSprite(faces, "bunny_2")};
    intro.spritesSpeakerRight = {clipSprite(faces, "mom_0"), clipSprite(faces, "mom_1")};
    intro.canvas = &canvas;
}

// The bunny (order 11) is drawn over the mother (10), and the dust (9) behind both. The dust does
// not play by itself; the emitter is handed to the intro for that. Its grains drift left, fade out
// and shrink from 3 to 1 within 0.45 s.
void lastScene(GameObject& scene, CutsceneIntro& intro) {
    GameObject& mom = child(scene, "scene_8_chick_mom");
    mom.transform().setLocalPosition({-28, kGround, 0});
    mom.addComponent<eng::SpriteRenderer>().sortingOrder = 10;
    mom.addComponent<eng::Animator>("anim/chick_mom.anim.json");
    GameObject& bunny = child(scene, "scene_8_bunny");
    bunny.transform().setLocalPosition({-64, kGround + 8, 0});
    bunny.addComponent<eng::SpriteRenderer>().sortingOrder = 11;
    bunny.addComponent<eng::Animator>("anim/cutscene_bunny.anim.json");
    GameObject& dust = child(bunny, "dust");
    dust.transform().setLocalPosition({-6, -7, 0});
    auto& p = dust.addComponent<eng::ParticleEmitter>();
    p.playOnAwake = false;
    p.rateOverTime = 24;
    p.lifetime = 0.45f;
    p.velocityMin = {-40, 4};
    p.velocityMax = {-10, 22};
    p.gravity = {0, -30};
    p.startColor = {0.88f, 0.75f, 0.54f, 1};
    p.endColor = {0.88f, 0.75f, 0.54f, 0};
    p.startSize = 3;
    p.endSize = 1;
    p.sortingOrder = 9;
    intro.scene8Bunny = &bunny;
    intro.scene8ChickMom = &mom;
    intro.scene8BunnyParticle = &p;
}

// The pictures are pushed in order, so scenes[i] is "scene_i"; the lines below rely on that when
// they take scenes 0, 7 and 8. The four chicks share one floor and one anchor, all children of
// scene 0.
void stageOf(CutsceneIntro& intro) {
    GameObject& stage = GameObject::create("Cutscene_intro_stage", false);
    stage.transform().setPosition({kStage.x, kStage.y, 0});
    for (int i = 0; i < 9; ++i) intro.scenes.push_back(&picture(stage, i));
    GameObject& village = *intro.scenes[0];
    GameObject& floor = floorOf(village);
    GameObject& anchor = child(village, "chicks_anchor");
    anchor.transform().setLocalPosition({40, kGround, 0});
    for (auto [x, h] : {std::pair{-90.f, 30.f}, {-20.f, 44.f}, {40.f, 36.f}, {110.f, 50.f}}) chick(village, floor, anchor, x, h);
    intro.scene7Background = intro.scenes[7];
    lastScene(*intro.scenes[8], intro);
    // The view shows the pictures' lower 150 rows: the ground line sits just above the bottom bar.
    GameObject& view = child(stage, "Cutscene_intro_camera");
    auto& cam = view.addComponent<eng::Camera>();
    cam.orthographicSize = 75;
    // A screen wider than the pictures at that scale (21:9) takes the next whole
    // scale up, so they reach both edges; the view keeps the pictures' bottom row.
    const Vec2 screen = eng::Canvas::screenSize();
    // The small subtraction keeps rounding from asking for a scale too many: 1280 / 320 is 4 and
    // stays 4. On a 2560 by 1080 screen `least` is 8; if the camera's scale is lower, the size
    // becomes 1080 / 16 = 67.5.
    const int least = int(std::ceil(screen.x / kPictureSize.x - 1e-3f));
    if (cam.pixelScale(screen) < least) cam.orthographicSize = screen.y / (2.0f * float(least));
    // Puts the view's lower edge on the picture's, at -90, whatever the size: 75 gives a centre of
    // -15, and 67.5 gives -22.5.
    view.transform().setLocalPosition({0, cam.orthographicSize - kPictureSize.y / 2, 0});
    cam.depth = 50;
    cam.backgroundColor = {0.04f, 0.03f, 0.06f, 1};
    intro.view = &view;
    intro.stage = &stage;
}

}  // namespace

CutsceneIntro& buildIntro() {
    GameObject& o = GameObject::create("Cutscene_intro");
    auto& intro = o.addComponent<CutsceneIntro>();
    intro.loadStory();  // a broken story file is the scene's content error, not a surprise at the title
    canvasOf(intro);
    stageOf(intro);
    return intro;
}

// Without an intro nothing is recorded. A missing SavingScript does not stop the intro: it still
// starts and the result is still true, only the first session goes unmarked.
bool startIntro() {
    if (!CutsceneIntro::Instance) return false;
    CutsceneIntro::Instance->startIntro();
    if (SavingScript::instance) SavingScript::instance->firstSession = 1;
    return true;
}

// The flag is the one difference from the village's intro, which waits for startIntro instead.
void buildIntroScene(eng::Scene&) {
    buildIntro().playOnStart = true;
}

}  // namespace story
