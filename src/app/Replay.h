#pragma once
// Input replays: a text file of the held input, frame by frame (docs/replay.md).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Input.h"

namespace app {

class Replay {
public:
    // The longest run a replay may ask for, the same cap as --frames (about 580 years).
    static constexpr int64_t kMaxFrame = int64_t(1) << 40;
    // A replay holds a line per change of input; hours of input changing every frame fit.
    static constexpr size_t kMaxFileBytes = size_t(64) << 20;

    // Throws eng::ContentError with "file: line N: ..." on a bad file.
    static Replay load(const std::filesystem::path& file);
    static Replay parse(const std::string& text, const std::string& fileName);

    // The held input of a frame (frames count from 1).
    eng::InputState at(int64_t frame) const;
    // The frame at which the replay ends, if it says so.
    std::optional<int64_t> end() const { return m_end; }
    // The frame of its last line (0 for a replay without lines): a replay without
    // End stops there unless --frames says otherwise.
    int64_t lastFrame() const { return m_end ? *m_end : m_last; }

    // Writes `state` as held from `frame` on, when it differs from the last one written.
    void record(int64_t frame, const eng::InputState& state);
    void finish(int64_t lastFrame) { m_end = lastFrame; }
    std::string text() const;

private:
    struct Change {
        int64_t frame;
        eng::InputState state;
    };
    std::vector<Change> m_changes;
    std::optional<int64_t> m_end;
    int64_t m_last = 0;
};

}  // namespace app
