#pragma once
// "scripted:FILE", for tests: one line a request, in order, telling whether a
// video is ready and how it ends. After the last line no video is ready.
//
//     # comment
//     ready watched            watched to the end, on the next frame
//     ready closed after 30    closed early, 30 frames after it began
//     ready failed             the video could not play
//     ready watched twice      the network reports the end twice
//     unready                  no video ready for this request
#include <string>
#include <vector>

#include "services/RewardedVideoService.h"

class ScriptedVideoService : public RewardedVideoService {
public:
    struct Step {
        bool ready = false;
        Outcome outcome = Outcome::Watched;
        int frames = 1;
        bool twice = false;
    };
    // Reads the script; a bad line is an eng::ContentError "FILE:LINE: ...".
    static std::vector<Step> parse(const std::string& text, const std::string& file);
    explicit ScriptedVideoService(std::vector<Step> steps) : m_steps(std::move(steps)) {}

    const char* name() const override { return "scripted"; }
    bool isReady() const override;
    void show(Done done) override;
    bool isShowing() const override { return m_playing; }
    void update(float realSeconds) override;

private:
    std::vector<Step> m_steps;
    size_t m_next = 0;
    bool m_playing = false;
    int m_framesLeft = 0;
    Step m_current;
    Done m_done;
};
