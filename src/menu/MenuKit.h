#pragma once
// The menus' look on the engine's UI kit: their window frame (a dimmed
// full-screen layer with a parchment box and a title banner, hidden at first,
// with the "StoreShow"/"StoreHide" animation), their icon sheets and their terms.
#include <functional>
#include <string>

#include "engine/ui/UiKit.h"

namespace menukit {

using eng::uikit::caption;
using eng::uikit::child;
using eng::uikit::fill;
using eng::uikit::Frame;
using eng::uikit::kGold;
using eng::uikit::kInk;
using eng::uikit::kWhite;
using eng::uikit::label;
using eng::uikit::place;
using eng::uikit::sprite;

constexpr const char* kWindowAnim = "ui/menu/menu_window.anim.json";
constexpr eng::uikit::FrameStyle kFrameStyle{"ui/ui_panel.json", "ui/ui_banner.json", kWindowAnim, 0.8f};

eng::Image& image(eng::GameObject& o, const std::string& sheet, bool sliced = true, float ppu = 4);
// A button of a button sheet with an icon (of ui/ui_icons.json or ui/menu/menu_icons.json) and/or a caption.
eng::Button& button(eng::GameObject& parent, const std::string& name, const char* sheet, eng::Vec2 anchor, eng::Vec2 pos,
                    eng::Vec2 size, const char* icon, const std::string& caption, std::function<void()> onClick);
Frame windowFrame(eng::GameObject& parent, const std::string& name, const std::string& title, eng::Vec2 size);

// A term of the text table in the current language; a term the table lacks is a
// content error (eng::ContentError), caught when the scene that shows it is built.
std::string tr(const std::string& term);

}  // namespace menukit
