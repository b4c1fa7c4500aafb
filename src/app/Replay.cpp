#include "app/Replay.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/ContentError.h"

namespace app {
namespace {

bool parseFloat(const std::string& s, float& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

std::string formatFloat(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

bool parsePoint(const std::string& xy, eng::Vec2& out) {
    auto comma = xy.find(',');
    return comma != std::string::npos && parseFloat(xy.substr(0, comma), out.x) && parseFloat(xy.substr(comma + 1), out.y);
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
    if (s.jump && !before.jump) p.jump = false;
    if (s.doubleJump && !before.doubleJump) p.doubleJump = false;
    if (s.pointer && !before.pointer) p.pointer = false;
    if (s.back && !before.back) p.back = false;
    if (s.submit && !before.submit) p.submit = false;
    return p;
}

}  // namespace

Replay Replay::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw eng::ContentError(file.string() + ": cannot open the replay");
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), file.string());
}

Replay Replay::parse(const std::string& text, const std::string& fileName) {
    Replay r;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    int64_t last = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string frameText;
        if (!(words >> frameText)) continue;
        auto fail = [&](const std::string& what) {
            throw eng::ContentError(fileName + ": line " + std::to_string(lineNo) + ": " + what);
        };
        int64_t frame = 0;
        auto [end, ec] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), frame);
        if (ec != std::errc() || end != frameText.data() + frameText.size() || frame < 1)
            fail("a line starts with its frame number (1 or more), not '" + frameText + "'");
        if (frame <= last) fail("frame " + std::to_string(frame) + " does not come after frame " + std::to_string(last));
        if (r.m_end) fail("nothing may follow the End line");
        last = frame;
        eng::InputState s;
        // A release keeps the pointer where it was: a tap's release clicks what it pressed.
        if (!r.m_changes.empty()) s.pointerPos = r.m_changes.back().state.pointerPos;
        bool isEnd = false;
        for (std::string tok; words >> tok;) {
            if (tok == "Jump") s.jump = true;
            else if (tok == "DoubleJump") s.doubleJump = true;
            else if (tok == "Back") s.back = true;
            else if (tok == "Enter") s.submit = true;
            else if (tok == "Jump!") s.pressed.jump = true;
            else if (tok == "DoubleJump!") s.pressed.doubleJump = true;
            else if (tok == "Back!") s.pressed.back = true;
            else if (tok == "Enter!") s.pressed.submit = true;
            else if (tok == "End") isEnd = true;
            else if (tok.rfind("V=", 0) == 0) {
                if (!parseFloat(tok.substr(2), s.vertical) || s.vertical < -1 || s.vertical > 1)
                    fail("V= expects a number from -1 to 1, not '" + tok.substr(2) + "'");
            } else if (tok.rfind("P=", 0) == 0) {
                if (!parsePoint(tok.substr(2), s.pointerPos)) fail("P= expects x,y, not '" + tok.substr(2) + "'");
                s.pointer = true;
            } else if (tok.rfind("Tap=", 0) == 0) {
                if (!parsePoint(tok.substr(4), s.pointerPos)) fail("Tap= expects x,y, not '" + tok.substr(4) + "'");
                s.pressed.pointer = true;
            } else {
                fail("unknown input '" + tok + "'");
            }
        }
        if (isEnd) r.m_end = frame;
        else r.m_changes.push_back({frame, s});
    }
    return r;
}

eng::InputState Replay::at(int64_t frame) const {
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
    if (!line.pressed.any() && heldPart(line) == heldPart(before)) return;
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
    if (m_end) out << *m_end << " End\n";
    return out.str();
}

}  // namespace app
