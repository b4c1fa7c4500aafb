/*
 * Plays a parsed script back as if it were a video network. parse() makes one Step of each line
 * that has words, show() takes the next Step as the current one, and update() counts its frames
 * down before calling back. The position only moves forward, and a request made while a video is
 * playing uses up no step.
 */
#include "services/ScriptedVideoService.h"

#include <charconv>
#include <sstream>

#include "engine/ContentError.h"

std::vector<ScriptedVideoService::Step> ScriptedVideoService::parse(const std::string& text, const std::string& file) {
    std::vector<Step> steps;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) {
            // A '#' ends the line only at the start of a word: "ready watched #x" keeps two words,
            // while "a#b" stays one.
            if (s[0] == '#') break;
            w.push_back(s);
        }
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            throw eng::ContentError(file + ":" + std::to_string(n) + ": " + why);
        };
        Step s;
        if (w[0] == "unready") {
            if (w.size() != 1) fail("'unready' takes nothing after it");
            steps.push_back(s);
            continue;
        }
        if (w[0] != "ready") fail("a line starts with 'ready' or 'unready', not '" + w[0] + "'");
        if (w.size() < 2) fail("'ready' needs how the video ends: watched, closed or failed");
        s.ready = true;
        if (w[1] == "watched") s.outcome = Outcome::Watched;
        else if (w[1] == "closed") s.outcome = Outcome::Closed;
        else if (w[1] == "failed") s.outcome = Outcome::Failed;
        else fail("a video ends watched, closed or failed, not '" + w[1] + "'");
        for (size_t i = 2; i < w.size(); ++i) {
            if (w[i] == "twice") s.twice = true;
            else if (w[i] == "after" && i + 1 < w.size()) {
                const std::string& v = w[++i];
                int frames = 0;
                auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), frames);
                // from_chars stops at the first character that is no digit, so the end is compared
                // too: "30x" reads as 30 but is refused.
                if (ec != std::errc() || end != v.data() + v.size() || frames < 1 || frames > 36000)
                    fail("'after' needs a number of frames from 1 to 36000, not '" + v + "'");
                s.frames = frames;
            } else fail("unknown word '" + w[i] + "' (twice, after FRAMES)");
        }
        steps.push_back(s);
    }
    return steps;
}

bool ScriptedVideoService::isReady() const {
    return !m_playing && m_next < m_steps.size() && m_steps[m_next].ready;
}

void ScriptedVideoService::show(Done done) {
    if (m_playing) {
        // One video at a time, as a real network does.
        if (done) done(Outcome::Failed);
        return;
    }
    Step s;  // past the script's end: not ready
    if (m_next < m_steps.size()) s = m_steps[m_next++];
    // A step read from "unready" still holds the default outcome Watched, as does the default step
    // used past the end, so both are turned into Failed here.
    if (!s.ready) s.outcome = Outcome::Failed;
    m_current = s;
    m_framesLeft = s.frames;
    m_done = std::move(done);
    m_playing = true;
}

void ScriptedVideoService::update(float) {
    // With frames = 1 the first update() after show() brings the count to 0 and ends the video;
    // "after 30" ends on the 30th.
    if (!m_playing || --m_framesLeft > 0) return;
    // Cleared before the callback runs, so isShowing() already answers false inside it.
    m_playing = false;
    Done done = std::move(m_done);
    m_done = nullptr;
    if (!done) return;
    done(m_current.outcome);
    if (m_current.twice) done(m_current.outcome);
}
