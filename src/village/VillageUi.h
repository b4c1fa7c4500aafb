#pragma once
// Building blocks of the village screens, made in code from the shared UI
// sheets: elements placed on their parent, texts, buttons, bars and windows.
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace eng {
class Button;
class GameObject;
class RectTransform;
class Slider;
struct Sprite;
}  // namespace eng

class VillageUi {
public:
    static const eng::Color kInk, kWhite, kGold;

    static eng::GameObject& child(eng::GameObject& parent, const std::string& name);
    static eng::RectTransform& place(eng::GameObject& o, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                                     eng::Vec2 pivot = {0.5f, 0.5f});
    static eng::RectTransform& fill(eng::GameObject& o, float inset = 0);
    static eng::Sprite sprite(const std::string& sheet, const char* clip = nullptr);
    static eng::GameObject& panel(eng::GameObject& parent, const std::string& name, const char* sheet, eng::Vec2 anchor,
                                  eng::Vec2 pos, eng::Vec2 size);
    static eng::Text& label(eng::GameObject& parent, const std::string& name, const std::string& s, eng::Vec2 pos,
                            eng::Vec2 size, float fontSize, eng::Color color = kInk, eng::Vec2 anchor = {0.5f, 0.5f});
    // A button of a button sheet with an optional icon (ui/ui_icons.json or a sheet:clip) and caption.
    static eng::Button& button(eng::GameObject& parent, const std::string& name, const char* sheet, eng::Vec2 anchor,
                               eng::Vec2 pos, eng::Vec2 size, const std::string& icon, const std::string& caption,
                               std::function<void()> onClick);
    static eng::Text* caption(eng::Button& b);
    static eng::Slider& bar(eng::GameObject& parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                            eng::Color fillColor, eng::GameObject** fillOut = nullptr);
    // A full-screen dimmed window with a parchment box and a title banner, hidden at first.
    static eng::GameObject& window(eng::GameObject& parent, const std::string& name, eng::Vec2 size,
                                   eng::GameObject*& box, eng::Text*& title);
    static std::string tr(const std::string& term);
};
