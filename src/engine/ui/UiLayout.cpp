/*
 * Reads window layouts from JSON into UiElement records and hands them out by name. parse checks
 * the shape and the type of each field, read then checks that the named sheets and clips exist,
 * and load caches the result of read, while check runs it afresh and drops the result. Faults
 * surface as ContentError, with the file and element put in front so that the author of a layout
 * can find the place.
 */
#include "engine/ui/UiLayout.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/ContentError.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/UiKit.h"

namespace eng {

namespace {

Vec2 pair(const nlohmann::json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw ContentError(where + " must be two numbers");
    const Vec2 p{v[0].get<float>(), v[1].get<float>()};
    // Tested after narrowing to float, so a number that is finite in the file but too large for a
    // float, such as 1e39, is refused too.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) throw ContentError(where + " must be two finite numbers");
    return p;
}

std::string string(const nlohmann::json& v, const std::string& where) {
    if (!v.is_string()) throw ContentError(where + " must be a text");
    return v.get<std::string>();
}

TextAlign alignment(const std::string& s, const std::string& where) {
    if (s == "center") return TextAlign::Center;
    if (s == "left") return TextAlign::Left;
    if (s == "right") return TextAlign::Right;
    throw ContentError(where + " must be \"left\", \"center\" or \"right\", not \"" + s + "\"");
}

// Starts from the defaults of UiElement and overwrites just the fields present, so an omitted
// field keeps its default. An unknown key throws, which catches misspelt names.
UiElement element(const std::string& name, const nlohmann::json& o, const std::string& prefix) {
    if (!o.is_object()) throw ContentError(prefix + " must be an object");
    UiElement e;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole key becomes the
    // name.
    e.name = name.substr(name.rfind('/') + 1);  // "Coins/Text" is the Text under Coins
    for (const auto& [key, v] : o.items()) {
        const std::string where = prefix + ": \"" + key + "\"";
        if (key == "anchor") e.anchor = pair(v, where);
        else if (key == "pivot") e.pivot = pair(v, where);
        else if (key == "pos") e.pos = pair(v, where);
        else if (key == "size") e.size = pair(v, where);
        else if (key == "sprite") e.sprite = string(v, where);
        else if (key == "icon") {
            e.icon = string(v, where);
            if (e.icon.find(':') == std::string::npos) throw ContentError(where + " must be \"sheet:clip\"");
        } else if (key == "term") e.term = string(v, where);
        else if (key == "text") e.text = string(v, where);
        else if (key == "align") e.align = alignment(string(v, where), where);
        else if (key == "step") e.step = pair(v, where);
        else if (key == "columns" || key == "rows") {
            // The minimum of 1 keeps posOf from dividing by a negative count, and leaves 0 to mean
            // that the element is no grid.
            if (!v.is_number_integer() || v.get<int>() < 1) throw ContentError(where + " must be a whole number of 1 or more");
            (key == "columns" ? e.columns : e.rows) = v.get<int>();
        } else if (key == "fontSize" || key == "inset") {
            if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0)
                throw ContentError(where + " must be a number of 0 or more");
            (key == "fontSize" ? e.fontSize : e.inset) = v.get<float>();
        } else throw ContentError(prefix + ": unknown field \"" + key + "\"");
    }
    // posOf looks at columns first, so a rows value beside it would be silently ignored.
    if (e.columns && e.rows) throw ContentError(prefix + ": a grid has \"columns\" or \"rows\", not both");
    return e;
}

}  // namespace

std::string UiElement::caption() const { return term.empty() ? text : uikit::termOr(term, text); }

Vec2 UiElement::posOf(int i) const {
    int col = i, row = i;  // a plain row or column steps both ways (one of them by 0)
    // With 7 columns, a step of (148, -118) and a start at (-444, 170), index 9 is column 2, row
    // 1, and sits at (-148, 52).
    if (columns) col = i % columns, row = i / columns;
    else if (rows) col = i / rows, row = i % rows;
    return {pos.x + float(col) * step.x, pos.y + float(row) * step.y};
}

UiLayout UiLayout::parse(const std::string& file) {
    const nlohmann::json doc = Assets::readJson(Assets::path(file), "layout", file);
    UiLayout layout;
    layout.m_file = file;
    // The order matters: indexing a const JSON object needs the key to be present, so contains
    // comes first.
    if (!doc.is_object() || !doc.contains("elements") || !doc["elements"].is_object())
        throw ContentError(file + ": a layout is an object with \"elements\", an object of elements by name");
    for (const auto& [name, o] : doc["elements"].items())
        layout.m_elements.emplace(name, element(name, o, file + ": element '" + name + "'"));
    return layout;
}

const UiLayout& UiLayout::load(const std::string& file) {
    // Keyed by the full path, so that another content folder reads its own files.
    static std::map<std::string, std::unique_ptr<UiLayout>> cache;
    const std::string key = Assets::path(file).string();
    auto it = cache.find(key);
    // The file is read before the entry is made, so a layout that throws is not cached and the
    // next call tries again. Entries are not removed, which keeps returned references valid.
    if (it == cache.end()) it = cache.emplace(key, std::make_unique<UiLayout>(read(file))).first;
    return *it->second;
}

// Goes past the cache, so it sees the file as it is now and leaves layouts already handed out
// unchanged.
void UiLayout::check(const std::string& file) { read(file); }

UiLayout UiLayout::read(const std::string& file) {
    UiLayout layout = parse(file);
    for (const auto& [name, e] : layout.m_elements) {
        const std::string prefix = file + ": element '" + name + "': ";
        // A sheet that is there but broken has its own line in the broken-content
        // report; the layout only answers for naming sheets and clips that exist.
        auto broken = [](const std::string& sheet) {
            // True just for a sheet that exists but does not load; a sheet that is absent still
            // reaches the strict lookup below and throws.
            return !SpriteSheet::load(sheet) && std::filesystem::exists(Assets::path(sheet));
        };
        try {
            if (!e.sprite.empty() && !broken(e.sprite)) uikit::requireSprite(e.sprite);
            // element() has already insisted on a colon, so findIcon takes its strict path and
            // needs no list of sheets.
            if (!e.icon.empty() && !broken(e.icon.substr(0, e.icon.find(':')))) uikit::findIcon(e.icon, {});
        } catch (const ContentError& error) {
            // The kit's message names only the sheet or clip, so the layout file and the element
            // are added here.
            throw ContentError(prefix + error.what());
        }
    }
    return layout;
}

// The reference points into this layout's own map, so it lasts no longer than the layout.
const UiElement& UiLayout::at(const std::string& name) const {
    const auto it = m_elements.find(name);
    if (it == m_elements.end()) throw ContentError(m_file + ": no element '" + name + "'");
    return it->second;
}

}  // namespace eng
