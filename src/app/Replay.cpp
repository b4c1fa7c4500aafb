/*
 * Reads and writes input replays as text and tells which input is in force at a frame. Parsing
 * turns each line into a change, kept in ascending frame order, and a lookup finds the latest
 * change at or before its frame by binary search. Recording works the other way: it stores a
 * change only when the input differs from the last one stored, and the text is then written in the
 * same words the parser reads. Presses that the held buttons do not show are kept beside the held
 * state and count for one frame only.
 */
#include "app/Replay.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "engine/Assets.h"

#include "engine/ContentError.h"

namespace app {
namespace {

// A replay number is finite: the game cannot hold "nan" or "inf" anywhere.
bool parseFloat(std::string_view s, float& out) {
#if defined(__cpp_lib_to_chars)
    // The whole text must be used up, so "1.5x" fails, as does an empty text. from_chars itself
    // accepts "inf" and "nan", hence the finite check.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
#else
    // The browser build's library has no floating-point from_chars; strtof reads
    // the same numbers in the "C" locale, but also skips spaces, which a replay never has.
    if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return false;
    // strtof needs a terminating zero, which a view into a longer line does not have.
    const std::string text(s);
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old value would
    // refuse a good number.
    errno = 0;
    out = std::strtof(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size() && std::isfinite(out);
#endif
}

std::string formatFloat(float v) {
    char buf[32];
    // %g gives at most six significant digits and no trailing zeros: 0.5 is written "0.5" and 640
    // is written "640".
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

// The next blank-separated word of `line` from `pos`, or an empty view at its end.
std::string_view nextWord(std::string_view line, size_t& pos) {
    // '\r' counts as blank, so a file with Windows line ends reads the same. '\n' is absent
    // because the parser has already split on it.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (pos < line.size() && blank(line[pos])) ++pos;
    const size_t start = pos;
    while (pos < line.size() && !blank(line[pos])) ++pos;
    // At the end of the line `start` equals the size, for which substr gives an empty view instead
    // of throwing.
    return line.substr(start, pos - start);
}

bool parsePoint(std::string_view xy, eng::Vec2& out) {
    // Splits at the first comma: "120,45.5" gives x 120 and y 45.5. A second comma lands in the y
    // part, which then fails to parse.
    const auto comma = xy.find(',');
    return comma != std::string_view::npos && parseFloat(xy.substr(0, comma), out.x) && parseFloat(xy.substr(comma + 1), out.y);
}

// The held part of a state: where an unheld pointer is does not count.
eng::InputState heldPart(eng::InputState s) {
    s.pressed = {};
    if (!s.pointer) s.pointerPos = {};
    return s;
}

// The presses a line has to say itself: those the held input does not show as
// a button going down since the line before.
eng::Presses extraPresses(const eng::InputState& s, const eng::InputState& before) {
    eng::Presses p = s.pressed;
    // A jump that goes from up to down is told by "Jump" alone. If it was held on the line before
    // as well, a new press would not show, so it stays and is written "Jump!".
    if (s.jump && !before.jump) p.jump = false;
    if (s.doubleJump && !before.doubleJump) p.doubleJump = false;
    if (s.pointer && !before.pointer) p.pointer = false;
    if (s.back && !before.back) p.back = false;
    if (s.submit && !before.submit) p.submit = false;
    return p;
}

}  // namespace

Replay Replay::load(const std::filesystem::path& file) {
    return parse(eng::Assets::readFile(file, "replay", file.string(), kMaxFileBytes), file.string());
}

Replay Replay::parse(const std::string& text, const std::string& fileName) {
    Replay r;
    int64_t lineNo = 0;
    int64_t last = 0;
    const std::string_view all(text);
    // Lines are views into `text`, not copies. Moving past the newline ends the loop whether or
    // not the last line has one, and blank or comment lines still count, so the numbers in
    // messages match an editor's.
    for (size_t lineStart = 0; lineStart < all.size();) {
        size_t lineEnd = all.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = all.size();
        std::string_view line = all.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        size_t pos = 0;
        const std::string_view frameText = nextWord(line, pos);
        if (frameText.empty()) continue;
        auto fail = [&](const std::string& what) {
            throw eng::ContentError(fileName + ": line " + std::to_string(lineNo) + ": " + what);
        };
        int64_t frame = 0;
        // The end is compared too, since from_chars stops quietly at the first character that is
        // no digit: "12x" would otherwise pass as 12.
        auto [end, ec] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), frame);
        if (ec != std::errc() || end != frameText.data() + frameText.size() || frame < 1 || frame > kMaxFrame)
            fail("a line starts with its frame number (1 to " + std::to_string(kMaxFrame) + "), not '" +
                 std::string(frameText) + "'");
        // `last` starts at 0, so any valid first frame passes. Refusing equal or earlier frames
        // keeps the changes sorted without duplicates, which at() needs.
        if (frame <= last) fail("frame " + std::to_string(frame) + " does not come after frame " + std::to_string(last));
        if (r.m_end) fail("nothing may follow the End line");
        last = frame;
        // Each line states the whole held input: a button it does not name is up again.
        eng::InputState s;
        // A release keeps the pointer where it was: a tap's release clicks what it pressed.
        if (!r.m_changes.empty()) s.pointerPos = r.m_changes.back().state.pointerPos;
        bool isEnd = false;
        for (std::string_view tok = nextWord(line, pos); !tok.empty(); tok = nextWord(line, pos)) {
            if (tok == "Jump") s.jump = true;
            else if (tok == "Left") s.horizontal = -1;
            else if (tok == "Right") s.horizontal = 1;
            else if (tok == "DoubleJump") s.doubleJump = true;
            else if (tok == "Back") s.back = true;
            else if (tok == "Enter") s.submit = true;
            else if (tok == "Jump!") s.pressed.jump = true;
            else if (tok == "DoubleJump!") s.pressed.doubleJump = true;
            else if (tok == "Back!") s.pressed.back = true;
            else if (tok == "Enter!") s.pressed.submit = true;
            else if (tok == "End") isEnd = true;
            else if (tok.starts_with("H=")) {
                if (!parseFloat(tok.substr(2), s.horizontal) || s.horizontal < -1 || s.horizontal > 1)
                    fail("H= expects a number from -1 to 1, not '" + std::string(tok.substr(2)) + "'");
            } else if (tok.starts_with("V=")) {
                if (!parseFloat(tok.substr(2), s.vertical) || s.vertical < -1 || s.vertical > 1)
                    fail("V= expects a number from -1 to 1, not '" + std::string(tok.substr(2)) + "'");
            } else if (tok.starts_with("P=")) {
                if (!parsePoint(tok.substr(2), s.pointerPos))
                    fail("P= expects x,y as two numbers, not '" + std::string(tok.substr(2)) + "'");
                s.pointer = true;
            } else if (tok.starts_with("Tap=")) {
                if (!parsePoint(tok.substr(4), s.pointerPos))
                    fail("Tap= expects x,y as two numbers, not '" + std::string(tok.substr(4)) + "'");
                // Unlike P=, a tap does not leave the pointer held; it sets the place and a press.
                s.pressed.pointer = true;
            } else {
                fail("unknown input '" + std::string(tok) + "'");
            }
        }
        // An End line stores no change, so the input of the line before it stays in force.
        if (isEnd) r.m_end = frame;
        else r.m_changes.push_back({frame, s});
    }
    r.m_last = last;
    return r;
}

eng::InputState Replay::at(int64_t frame) const {
    // Finds the first change after `frame`; the one before it applies. With changes at 10 and 20,
    // frame 15 gets that of 10, frame 20 its own, and frame 5 the default input.
    auto it = std::upper_bound(m_changes.begin(), m_changes.end(), frame,
                               [](int64_t f, const Change& c) { return f < c.frame; });
    if (it == m_changes.begin()) return {};
    eng::InputState s = std::prev(it)->state;
    if (std::prev(it)->frame != frame) s.pressed = {};  // a line's quick presses are for its own frame
    return s;
}

void Replay::record(int64_t frame, const eng::InputState& state) {
    const eng::InputState before = m_changes.empty() ? eng::InputState{} : m_changes.back().state;
    eng::InputState line = state;
    line.pressed = extraPresses(state, before);
    // A press is stored even when the held part is unchanged. The frame after it needs no line to
    // end it, because at() drops the press by itself.
    if (!line.pressed.any() && heldPart(line) == heldPart(before)) return;
    // A second call for one frame replaces its line, as parse() refuses a repeated frame. Frames
    // must come in ascending order; nothing here sorts them.
    if (!m_changes.empty() && m_changes.back().frame == frame) m_changes.back().state = line;
    else m_changes.push_back({frame, line});
}

std::string Replay::text() const {
    std::ostringstream out;
    out << "# frame: input held from that frame on (see docs/replay.md)\n";
    for (const Change& c : m_changes) {
        out << c.frame;
        if (c.state.jump) out << " Jump";
        if (c.state.doubleJump) out << " DoubleJump";
        if (c.state.vertical != 0) out << " V=" << formatFloat(c.state.vertical);
        // Exact comparison works here: the parser sets exactly -1 and 1 for these words.
        if (c.state.horizontal == -1) out << " Left";
        else if (c.state.horizontal == 1) out << " Right";
        else if (c.state.horizontal != 0) out << " H=" << formatFloat(c.state.horizontal);
        if (c.state.pointer) out << " P=" << formatFloat(c.state.pointerPos.x) << ',' << formatFloat(c.state.pointerPos.y);
        if (c.state.back) out << " Back";
        if (c.state.submit) out << " Enter";
        const eng::Presses& p = c.state.pressed;
        if (p.jump) out << " Jump!";
        if (p.doubleJump) out << " DoubleJump!";
        if (p.pointer)
            out << " Tap=" << formatFloat(c.state.pointerPos.x) << ',' << formatFloat(c.state.pointerPos.y);
        if (p.back) out << " Back!";
        if (p.submit) out << " Enter!";
        out << '\n';
    }
    // Comes last because parse() accepts nothing after it. Its frame must also be later than the
    // last change's to be read back.
    if (m_end) out << *m_end << " End\n";
    return out.str();
}

}  // namespace app
