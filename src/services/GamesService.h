#pragma once
// The games service as the game sees it: a signed-in player, achievements
// reported by id, and best-time leaderboards. This one is local: everything is
// kept in games.json in the data folder, written as the save is (eng::SafeFile),
// so a crash leaves the old file or the new, never half of one. A damaged file
// is set aside next to earlier ones (one log line) and rebuilt by the caller
// from the progress record; one that cannot be opened at all is left as it is
// and not written over in that run.
//
// Callbacks come at once: there is no network to wait for.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

class GamesService {
public:
    struct Achievement {
        bool unlocked = false;
        std::string date;  // local date and time it was got, "YYYY-MM-DD HH:MM"
    };
    struct Score {
        int64_t milliseconds = 0;
        std::string date;
    };
    static constexpr size_t kRunsKept = 20;
    static constexpr const char* kFileName = "games.json";

    static GamesService& instance();
    // Reads the folder's games.json (or starts empty). Returns false when the
    // file was damaged and set aside: the caller then rebuilds what it knows.
    bool open(const std::filesystem::path& folder);
    void close();
    bool isOpen() const { return !m_file.empty(); }

    void authenticate(const std::function<void(bool)>& done);
    bool isAuthenticated() const { return m_signedIn; }
    // Progress 100 unlocks; more reports of the same achievement change nothing.
    void reportAchievement(const std::string& id, double percent, const std::function<void(bool)>& done = {});
    // A run's time: kept among the board's runs, newest first.
    void reportScore(const std::string& board, int64_t milliseconds, const std::function<void(bool)>& done = {});

    const Achievement* achievement(const std::string& id) const;
    const std::vector<Score>& scores(const std::string& board) const;
    // The best (smallest) time of a board, -1 without one.
    int64_t best(const std::string& board) const;
    size_t achievementCount() const { return m_achievements.size(); }

    // The date stamp of "now" (tests set a clock).
    static inline std::function<std::string()> stamp;

private:
    bool save() const;
    std::filesystem::path m_file;
    bool m_kept = false;  // the file could not be opened: this run writes nothing over it
    bool m_signedIn = false;
    std::map<std::string, Achievement> m_achievements;
    std::map<std::string, std::vector<Score>> m_boards;
};
