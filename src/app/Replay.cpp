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
        bool isEnd = false;
        for (std::string tok; words >> tok;) {
            // Confirm is the menus' name for the same button (Space / Enter).
            if (tok == "Jump" || tok == "Confirm") s.jump = true;
            else if (tok == "DoubleJump") s.doubleJump = true;
            else if (tok == "Back") s.back = true;
            else if (tok == "End") isEnd = true;
            else if (tok == "Left") s.horizontal = -1;
            else if (tok == "Right") s.horizontal = 1;
            else if (tok.rfind("H=", 0) == 0) {
                if (!parseFloat(tok.substr(2), s.horizontal) || s.horizontal < -1 || s.horizontal > 1)
                    fail("H= expects a number from -1 to 1, not '" + tok.substr(2) + "'");
            }
            else if (tok.rfind("V=", 0) == 0) {
                if (!parseFloat(tok.substr(2), s.vertical) || s.vertical < -1 || s.vertical > 1)
                    fail("V= expects a number from -1 to 1, not '" + tok.substr(2) + "'");
            } else if (tok.rfind("P=", 0) == 0) {
                std::string xy = tok.substr(2);
                auto comma = xy.find(',');
                if (comma == std::string::npos || !parseFloat(xy.substr(0, comma), s.pointerPos.x) ||
                    !parseFloat(xy.substr(comma + 1), s.pointerPos.y))
                    fail("P= expects x,y, not '" + xy + "'");
                s.pointer = true;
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
    return std::prev(it)->state;
}

void Replay::record(int64_t frame, const eng::InputState& state) {
    const eng::InputState before = m_changes.empty() ? eng::InputState{} : m_changes.back().state;
    if (state == before) return;
    if (!m_changes.empty() && m_changes.back().frame == frame) m_changes.back().state = state;
    else m_changes.push_back({frame, state});
}

std::string Replay::text() const {
    std::ostringstream out;
    out << "# frame: input held from that frame on (see docs/replay.md)\n";
    for (const Change& c : m_changes) {
        out << c.frame;
        if (c.state.jump) out << " Jump";
        if (c.state.doubleJump) out << " DoubleJump";
        if (c.state.vertical != 0) out << " V=" << formatFloat(c.state.vertical);
        if (c.state.horizontal == -1) out << " Left";
        else if (c.state.horizontal == 1) out << " Right";
        else if (c.state.horizontal != 0) out << " H=" << formatFloat(c.state.horizontal);
        if (c.state.pointer) out << " P=" << formatFloat(c.state.pointerPos.x) << ',' << formatFloat(c.state.pointerPos.y);
        if (c.state.back) out << " Back";
        out << '\n';
    }
    if (m_end) out << *m_end << " End\n";
    return out.str();
}

}  // namespace app
