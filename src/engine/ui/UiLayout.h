#pragma once
// A window's layout as data (assets/ui/layouts/*.layout.json): its elements by
// name, each with where it sits on its parent (anchor, pivot, position, size)
// and what it shows (sheet, icon, text term with its fallback text, font size
// and alignment). The builder in code keeps the wiring: which element does what.
//
//   { "elements": { "Button_Resume": { "anchor": [0.5, 0.5], "pos": [0, 30], "size": [400, 104],
//                                      "sprite": "ui/ui_button_yellow.json", "icon": "ui/ui_icons.json:play",
//                                      "term": "resume", "text": "RESUME" } } }
//
// An element's key may name its parent ("Coins/Text"), so that like parts of
// different elements keep their names; the object takes the last part.
// A row, column or grid of like elements is one element with a "step" between
// neighbours and "columns" (filled row by row) or "rows" (column by column):
//
//   "Crown": { "pos": [-444, 170], "size": [140, 112], "step": [148, -118], "columns": 7 }
//
// Every fault (a field it does not know, a position of one number, a sheet or an
// icon that does not load) is a content error naming the file and the element.
#include <map>
#include <string>

#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace eng {

struct UiElement {
    std::string name;  // the object's: the last part of a key "Parent/Name"
    Vec2 anchor{0.5f, 0.5f}, pivot{0.5f, 0.5f}, pos{0, 0}, size{0, 0};
    std::string sprite;  // a sheet
    std::string icon;    // "sheet:clip"
    std::string term;    // a term of the text table
    std::string text;    // shown where the table lacks the term, or alone
    float fontSize = 32;
    TextAlign align = TextAlign::Center;
    float inset = 0;     // how far a stretched element keeps from its parent's edges
    Vec2 step{0, 0};     // from one element of a row, column or grid to the next
    int columns = 0, rows = 0;

    // The term in the current language, else the text.
    std::string caption() const;
    // Where the i-th of a repeated element sits (the first at `pos`).
    Vec2 posOf(int i) const;
};

class UiLayout {
public:
    // The layout of a file under the content folder, read once (throws eng::ContentError).
    static const UiLayout& load(const std::string& file);
    // The file read again, as load reads it (for the content check).
    static void check(const std::string& file);

    const std::string& file() const { return m_file; }
    const std::map<std::string, UiElement>& elements() const { return m_elements; }
    // An element the layout must have ("<file>: no element '<name>'" otherwise).
    const UiElement& at(const std::string& name) const;

private:
    static UiLayout parse(const std::string& file);
    static UiLayout read(const std::string& file);  // parsed, and every sheet and icon it names loads
    std::string m_file;
    std::map<std::string, UiElement> m_elements;
};

}  // namespace eng
