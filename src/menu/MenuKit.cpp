/*
 * Thin wrappers over the engine's UI kit that fix the menus' own choices: the two icon sheets, the
 * window style kFrameStyle and the check that a term exists.
 */
#include "menu/MenuKit.h"

using eng::GameObject;
using eng::Vec2;

namespace menukit {

eng::Image& image(GameObject& o, const std::string& sheet, bool sliced, float ppu) {
    return eng::uikit::image(o, sheet, sliced ? eng::Image::Type::Sliced : eng::Image::Type::Simple, ppu);
}

eng::Button& button(GameObject& parent, const std::string& name, const char* sheet, Vec2 anchor, Vec2 pos, Vec2 size,
                    const char* icon, const std::string& caption, std::function<void()> onClick) {
    // A null icon gives an empty Sprite, so a button with a caption alone needs no icon name.
    const eng::Sprite ic = icon ? eng::uikit::findIcon(icon, {"ui/ui_icons.json", "ui/menu/menu_icons.json"}) : eng::Sprite{};
    return eng::uikit::button(parent, name, sheet, anchor, pos, size, ic, caption, std::move(onClick));
}

Frame windowFrame(GameObject& parent, const std::string& name, const std::string& title, Vec2 size) {
    return eng::uikit::windowFrame(parent, name, title, size, kFrameStyle);
}

std::string tr(const std::string& term) { return eng::uikit::requireTerm(term, "the menus need"); }

}  // namespace menukit
