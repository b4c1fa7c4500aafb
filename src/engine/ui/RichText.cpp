/*
 * Splits markup into runs of equally styled text and inline sprites. parse scans for tags,
 * applyTag keeps the stack of open ones, and fold turns that stack into the style of whatever
 * follows. A tag that is unknown or has a bad value stays in the text as written. The text before
 * a tag has to be added before the style is folded again, because addText reads the current style.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdlib>

namespace eng {
namespace {

struct Style {
    bool hasColor = false;
    Color color;
    // sizePixels 0 means that no absolute size is in force.
    float sizeScale = 1, sizePixels = 0;
    float voffset = 0;
    bool voffsetEm = true;
};

bool parseNumber(std::string_view s, float& out) {
    if (s.empty()) return false;
    std::string tmp(s);
    char* end = nullptr;
    out = std::strtof(tmp.c_str(), &end);
    // The whole string must be a number, so "12px" fails, although `out` has been overwritten by
    // then.
    return end == tmp.c_str() + tmp.size();
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool parseColor(std::string_view s, Color& out) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
    float ch[4] = {1, 1, 1, 1};
    // i steps over the digit pairs after the '#': in "#FF8000", i = 2 reads '8' and '0' into ch[1]
    // as 128 / 255. With six digits alpha keeps its 1.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = hexDigit(s[i + 1]), lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
        if (hi < 0 || lo < 0) return false;
        ch[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// An open tag: its kind ('c' colour, 's' size, 'v' voffset) and its value.
struct OpenTag {
    char kind = 0;
    Color color;
    float percent = 0, pixels = 0;  // size: one of them
    float voffset = 0;
    bool em = true;
};

// The style of the text after the open tags, innermost last.
Style fold(const std::vector<OpenTag>& open) {
    Style st;
    for (const OpenTag& t : open) {
        if (t.kind == 'c') { st.hasColor = true; st.color = t.color; }
        if (t.kind == 's') {
            // An absolute size discards what outer size tags set, while a percentage multiplies
            // it. Inside size=20, size=50% leaves sizePixels 10 and sizeScale 0.5; two nested 50%
            // tags leave sizeScale 0.25 and no pixel size.
            if (t.pixels > 0) { st.sizePixels = t.pixels; st.sizeScale = 1; }
            else { st.sizeScale *= t.percent / 100.0f; if (st.sizePixels > 0) st.sizePixels *= t.percent / 100.0f; }
        }
        // The innermost offset replaces outer ones; they do not add up.
        if (t.kind == 'v') { st.voffset = t.voffset; st.voffsetEm = t.em; }
    }
    return st;
}

// Applies one tag; false when the tag is not ours (it is then text).
bool applyTag(std::string_view tag, std::vector<OpenTag>& open, int& sprite) {
    auto pop = [&](char kind) {
        // A closing tag ends the innermost open tag of its kind; a stray one is dropped.
        for (size_t i = open.size(); i-- > 0;)
            if (open[i].kind == kind) {
                // Tags need not be closed in nesting order: closing a colour while a later size is
                // open removes it from the middle and leaves the size in force.
                open.erase(open.begin() + long(i));
                break;
            }
        return true;
    };
    if (tag == "/color") return pop('c');
    if (tag == "/size") return pop('s');
    if (tag == "/voffset") return pop('v');
    OpenTag t;
    if (startsWith(tag, "color=")) {
        if (!parseColor(tag.substr(6), t.color)) return false;
        t.kind = 'c';
        open.push_back(t);
        return true;
    }
    if (startsWith(tag, "size=")) {
        std::string_view v = tag.substr(5);
        float n = 0;
        if (!v.empty() && v.back() == '%') {
            if (!parseNumber(v.substr(0, v.size() - 1), n) || n <= 0) return false;
            t.percent = n;
        } else {
            // Zero must be refused, since fold takes pixels above 0 as the sign of an absolute
            // size.
            if (!parseNumber(v, n) || n <= 0) return false;
            t.pixels = n;
        }
        t.kind = 's';
        open.push_back(t);
        return true;
    }
    if (startsWith(tag, "voffset=")) {
        std::string_view v = tag.substr(8);
        t.em = false;
        // "0.5em" gives 0.5 with em set, "3" gives 3 without it. A bare "em" is not cut and then
        // fails as a number.
        if (v.size() > 2 && v.substr(v.size() - 2) == "em") {
            t.em = true;
            v = v.substr(0, v.size() - 2);
        }
        if (!parseNumber(v, t.voffset)) return false;
        t.kind = 'v';
        open.push_back(t);
        return true;
    }
    std::string_view idx;
    if (startsWith(tag, "sprite=")) idx = tag.substr(7);
    else if (startsWith(tag, "sprite index=")) idx = tag.substr(13);
    else return false;
    if (idx.size() >= 2 && idx.front() == '"' && idx.back() == '"') idx = idx.substr(1, idx.size() - 2);
    int n = -1;
    auto [p, ec] = std::from_chars(idx.data(), idx.data() + idx.size(), n);
    // The index must use up the whole value, so "3x" is refused, and so is a negative one, because
    // a negative sprite marks a text run.
    if (ec != std::errc() || p != idx.data() + idx.size() || n < 0) return false;
    sprite = n;
    return true;
}

}  // namespace

bool RichRun::sameStyle(const RichRun& o) const {
    // A sprite run matches nothing, so neighbouring sprites stay separate and text never joins
    // one. The colour counts only when both runs have one.
    return sprite < 0 && o.sprite < 0 && hasColor == o.hasColor && (!hasColor || color == o.color) &&
           sizeScale == o.sizeScale && sizePixels == o.sizePixels && voffset == o.voffset && voffsetEm == o.voffsetEm;
}

void RichText::parse(std::string_view s, std::vector<RichRun>& out) {
    // A text that changes every frame (the timer) is parsed every frame: the runs
    // already in `out` and the tag stack are reused, so a parse allocates nothing
    // once they have grown.
    thread_local std::vector<OpenTag> open;
    // Tags left unclosed by the previous text on this thread would otherwise style this one.
    open.clear();
    size_t used = 0;
    auto next = [&]() -> RichRun& {
        if (used == out.size()) out.emplace_back();
        // A reused slot still holds its old style, so the caller must set every style field. The
        // reference lasts only until the next call, which may grow the vector.
        RichRun& r = out[used++];
        r.text.clear();
        r.sprite = -1;
        return r;
    };
    Style current;
    auto addText = [&](std::string_view t) {
        if (t.empty()) return;
        const Style& st = current;
        RichRun style;
        style.hasColor = st.hasColor;
        style.color = st.color;
        style.sizeScale = st.sizeScale;
        style.sizePixels = st.sizePixels;
        style.voffset = st.voffset;
        style.voffsetEm = st.voffsetEm;
        // Tags that change nothing do not split a run: "a</color>b" with no colour open gives the
        // single run "ab".
        if (used > 0 && out[used - 1].sameStyle(style)) {
            out[used - 1].text.append(t);
            return;
        }
        RichRun& r = next();
        r.hasColor = style.hasColor;
        r.color = style.color;
        r.sizeScale = style.sizeScale;
        r.sizePixels = style.sizePixels;
        r.voffset = style.voffset;
        r.voffsetEm = style.voffsetEm;
        r.text.assign(t);
    };
    size_t i = 0, textStart = 0;
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = s.find('>', i + 1);
        const size_t nextOpen = s.find('<', i + 1);
        // In "a < b <size=20>" the first '<' meets another '<' before any '>', so it is text and
        // the scan goes on to the real tag.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;  // a lone '<' is text
            continue;
        }
        int sprite = -1;
        const std::string_view tag = s.substr(i + 1, close - i - 1);
        const size_t before = open.size();
        if (!applyTag(tag, open, sprite)) {
            i = close + 1;  // not ours: the tag stays in the text
            continue;
        }
        addText(s.substr(textStart, i - textStart));
        // A sprite tag leaves the stack alone, so the style is still right and needs no folding.
        if (open.size() != before || sprite < 0) current = fold(open);
        if (sprite >= 0) {
            const Style& st = current;
            RichRun& r = next();
            r.sprite = sprite;
            r.hasColor = st.hasColor;
            r.color = st.color;
            r.sizeScale = st.sizeScale;
            r.sizePixels = st.sizePixels;
            r.voffset = st.voffset;
            r.voffsetEm = st.voffsetEm;
        }
        i = close + 1;
        textStart = i;
    }
    addText(s.substr(textStart));
    // Drops runs left from a longer earlier parse: with five in `out` and two used now, the last
    // three go.
    out.erase(out.begin() + long(used), out.end());
}

std::vector<RichRun> RichText::parse(std::string_view markup) {
    std::vector<RichRun> out;
    parse(markup, out);
    return out;
}

std::string RichText::plain(std::string_view markup) {
    std::string out;
    // Each sprite leaves the same fixed mark, so its position in the text is not lost.
    for (const RichRun& r : parse(markup)) out += r.sprite >= 0 ? std::string("\xEF\xBF\xBC") : r.text;
    return out;
}

}  // namespace eng
