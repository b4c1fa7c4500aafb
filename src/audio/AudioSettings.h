#pragma once
// Which music plays where and how many voices a fast-repeating effect may have,
// from assets/config/audio.json:
//   "music":  scene key ("title", "intro", "map", "village", "victory", "gameOver",
//             "ending") -> clip;
//   "levels": [{"from": 0, "to": 2, "clip": "world0"}, ...] the loop of each level;
//   "fights": {"24": "boss_worm", ...} the music of a castle's fight, by level;
//   "voices": {"carrot": 3, ...} the most copies of a clip that sound at once.
// A missing or broken file is logged once and leaves every table empty (callers
// fall back to their own clip), so the game still starts and plays.
#include <map>
#include <string>
#include <vector>

class AudioSettings {
public:
    std::map<std::string, std::string> music;
    std::vector<std::string> levels;  // index = level number; "" = none given
    std::map<int, std::string> fights;
    std::map<std::string, int> voices;

    static const AudioSettings& get();
    // Throws eng::ContentError naming `shown` when the text is not such a file.
    static AudioSettings parse(const std::string& text, const std::string& shown);

    std::string sceneMusic(const std::string& key, const std::string& fallback) const;
    std::string levelMusic(int level, const std::string& fallback) const;
    std::string fightMusic(int level, const std::string& fallback) const;
    int voiceLimit(const std::string& clip) const;  // 0 = no limit
};
