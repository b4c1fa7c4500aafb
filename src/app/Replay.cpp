#include "app/Replay.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <sstream>
#include <string_view>

#include "engine/Assets.h"

#include "engine/ContentError.h"

namespace app {
namespace {

// A replay number is finite: the game cannot hold "nan" or "inf" anywhere.
bool parseFloat(std::string_view s, float& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

std::string formatFloat(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

// The next blank-separated word of `line` from `pos`, or an empty view at its end.
std::string_view nextWord(std::string_view line, size_t& pos) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (pos < line.size() && blank(line[pos])) ++pos;
    const size_t start = pos;
    while (pos < line.size() && !blank(line[pos])) ++pos;
    return line.substr(start, pos - start);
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
        auto [end, ec] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), frame);
        if (ec != std::errc() || end != frameText.data() + frameText.size() || frame < 1 || frame > kMaxFrame)
            fail("a line starts with its frame number (1 to " + std::to_string(kMaxFrame) + "), not '" +
                 std::string(frameText) + "'");
        if (frame <= last) fail("frame " + std::to_string(frame) + " does not come after frame " + std::to_string(last));
        if (r.m_end) fail("nothing may follow the End line");
        last = frame;
        eng::InputState s;
        bool isEnd = false;
        for (std::string_view tok = nextWord(line, pos); !tok.empty(); tok = nextWord(line, pos)) {
            if (tok == "Jump") s.jump = true;
            else if (tok == "DoubleJump") s.doubleJump = true;
            else if (tok == "Back") s.back = true;
            else if (tok == "End") isEnd = true;
            else if (tok.starts_with("V=")) {
                if (!parseFloat(tok.substr(2), s.vertical) || s.vertical < -1 || s.vertical > 1)
                    fail("V= expects a number from -1 to 1, not '" + std::string(tok.substr(2)) + "'");
            } else if (tok.starts_with("P=")) {
                const std::string_view xy = tok.substr(2);
                const auto comma = xy.find(',');
                if (comma == std::string_view::npos || !parseFloat(xy.substr(0, comma), s.pointerPos.x) ||
                    !parseFloat(xy.substr(comma + 1), s.pointerPos.y))
                    fail("P= expects x,y as two numbers, not '" + std::string(xy) + "'");
                s.pointer = true;
            } else {
                fail("unknown input '" + std::string(tok) + "'");
            }
        }
        if (isEnd) r.m_end = frame;
        else r.m_changes.push_back({frame, s});
    }
    r.m_last = last;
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
        if (c.state.pointer) out << " P=" << formatFloat(c.state.pointerPos.x) << ',' << formatFloat(c.state.pointerPos.y);
        if (c.state.back) out << " Back";
        out << '\n';
    }
    if (m_end) out << *m_end << " End\n";
    return out.str();
}

}  // namespace app
