#pragma once
// Building blocks of the menu screens, made in code: fixed-size elements,
// texts, buttons from the UI sheets and the window frame that every menu
// window shares (a dimmed full-screen layer with a parchment box and a title
// banner, hidden at first, with the "StoreShow"/"StoreHide" animation).
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace eng {
class Button;
class GameObject;
class Image;
class RectTransform;
struct Sprite;
}  // namespace eng

namespace menukit {

extern const eng::Color kInk, kWhite, kGold;
constexpr const char* kWindowAnim = "ui/menu/menu_window.anim.json";

eng::GameObject& child(eng::GameObject& parent, const std::string& name);
// A fixed-size element `pos` away from the `anchor` point of its parent.
eng::RectTransform& place(eng::GameObject& o, eng::Vec2 anchor, eng::Vec2 pivot, eng::Vec2 pos, eng::Vec2 size);
eng::RectTransform& fill(eng::GameObject& o, float inset = 0);
eng::Sprite sprite(const std::string& sheet, const char* clip = nullptr);
eng::Image& image(eng::GameObject& o, const std::string& sheet, bool sliced = true, float ppu = 4);
eng::Text& label(eng::GameObject& parent, const std::string& name, const std::string& s, eng::Vec2 pos, eng::Vec2 size,
                 float fontSize, eng::Color color = kInk, eng::TextAlign align = eng::TextAlign::Center,
                 eng::Vec2 anchor = {0.5f, 0.5f});
// A button of a button sheet with an icon (of ui/ui_icons.json or ui/menu/menu_icons.json) and/or a caption.
eng::Button& button(eng::GameObject& parent, const std::string& name, const char* sheet, eng::Vec2 anchor, eng::Vec2 pos,
                    eng::Vec2 size, const char* icon, const std::string& caption, std::function<void()> onClick);
// The caption text of a button made by `button` (null without one).
eng::Text* caption(eng::Button& b);

struct Frame {
    eng::GameObject* root = nullptr;  // full screen: canvas group + animator
    eng::GameObject* box = nullptr;   // the parchment box
    eng::Text* title = nullptr;
};
Frame windowFrame(eng::GameObject& parent, const std::string& name, const std::string& title, eng::Vec2 size);

// A term of the text table in the current language; a term the table lacks is a
// content error (eng::ContentError), caught when the scene that shows it is built.
std::string tr(const std::string& term);

}  // namespace menukit
