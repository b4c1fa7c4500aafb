/*
 * Keeps achievements and run times in memory and mirrors them to one JSON file. open() fills the
 * maps and decides whether this run may write; a report then changes the maps first and saves the
 * whole record when something new came in. The lookups read the maps alone. Reports are refused
 * until a folder is open, and the result handed to the callback includes whether the write
 * succeeded.
 */
#include "services/GamesService.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/SafeFile.h"

namespace {

std::string nowStamp() {
    if (GamesService::stamp) return GamesService::stamp();
    const auto now = eng::Device::now();
    // The offset is added before gmtime_r, which adds none itself: 22:30 UTC at +2 hours is
    // stamped 00:30 of the next day.
    const auto local = now + eng::Device::utcOffsetAt(now);
    const std::time_t t = std::chrono::system_clock::to_time_t(local);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
    return buf;
}

const std::vector<GamesService::Score> kNoScores;

}  // namespace

GamesService& GamesService::instance() {
    static GamesService service;
    return service;
}

void GamesService::close() {
    m_file.clear();
    m_kept = false;
    m_signedIn = false;
    m_achievements.clear();
    m_boards.clear();
}

bool GamesService::open(const std::filesystem::path& folder) {
    close();
    m_file = folder / kFileName;
    constexpr size_t kMaxBytes = size_t(4) << 20;
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link whose target is missing still counts as
    // present and goes on to the read instead of passing for a first run.
    if (!std::filesystem::exists(std::filesystem::symlink_status(m_file, ec))) return true;
    const auto size = std::filesystem::file_size(m_file, ec);
    std::string text;
    if (ec || size <= kMaxBytes) {
        try {
            text = eng::Assets::readFile(m_file, "games file", kFileName, kMaxBytes);
        } catch (const std::exception& e) {
            // Nothing is known about what it holds: it stays where it is, and this
            // run keeps achievements and times in memory only.
            m_kept = true;
            eng::Log::warning(std::string(e.what()) + "; it is left as it is and nothing is written over it in this run");
            // True although nothing was read: false would tell the caller that the file was
            // damaged and set aside.
            return true;
        }
    }
    try {
        // Checked inside this try so that an oversized file takes the same path as a damaged one;
        // its text was never read.
        if (size > kMaxBytes) throw std::runtime_error("larger than a games file may be");
        const nlohmann::json d = eng::Assets::parseJson(text, kFileName);
        // A missing date is read as empty, but a missing "unlocked" or "ms" throws and condemns
        // the whole file.
        for (const auto& [id, a] : d.at("achievements").items())
            m_achievements[id] = {a.at("unlocked").get<bool>(), a.value("date", std::string())};
        for (const auto& [id, runs] : d.at("leaderboards").items()) {
            auto& v = m_boards[id];
            for (const auto& r : runs) {
                const int64_t ms = r.at("ms").get<int64_t>();
                if (ms <= 0) throw std::runtime_error("a time must be above 0");
                v.push_back({ms, r.value("date", std::string())});
            }
            // Runs are stored newest first, so cutting the tail drops the oldest.
            if (v.size() > kRunsKept) v.resize(kRunsKept);
        }
        return true;
    } catch (const std::exception& e) {
        // Entries read before the bad one are dropped as well, so the caller rebuilds from empty
        // maps and not from half a record.
        m_achievements.clear();
        m_boards.clear();
        std::string error;
        const std::filesystem::path aside = eng::SafeFile::moveAside(m_file, "damaged", error);
        if (aside.empty()) {
            // The damaged file is still in its place, so saving is blocked to keep it from being
            // overwritten.
            m_kept = true;
            eng::Log::warning("games.json is damaged (" + std::string(e.what()) + ") and could not be set aside (" +
                              error + "); rebuilt, and nothing is written over it in this run");
        } else {
            eng::Log::warning("games.json is damaged (" + std::string(e.what()) + "); set aside as " +
                              aside.filename().string() + " and rebuilt");
        }
        return false;
    }
}

void GamesService::authenticate(const std::function<void(bool)>& done) {
    // Needs just an open folder. open() begins with close(), which signs the player out, so this
    // has to be called again after each open().
    m_signedIn = isOpen();
    if (done) done(m_signedIn);
}

void GamesService::reportAchievement(const std::string& id, double percent, const std::function<void(bool)>& done) {
    if (!isOpen() || id.empty()) {
        if (done) done(false);
        return;
    }
    // Creates the entry even below 100 percent, so achievement() then finds it as locked and
    // achievementCount() includes it.
    Achievement& a = m_achievements[id];
    bool ok = true;
    // A repeated report keeps the first date and answers true without writing.
    if (percent >= 100 && !a.unlocked) {
        a.unlocked = true;
        a.date = nowStamp();
        ok = save();
    }
    if (done) done(ok);
}

void GamesService::reportScore(const std::string& board, int64_t milliseconds, const std::function<void(bool)>& done) {
    if (!isOpen() || board.empty() || milliseconds <= 0) {
        if (done) done(false);
        return;
    }
    auto& runs = m_boards[board];
    runs.insert(runs.begin(), {milliseconds, nowStamp()});
    // The 21st run pushes out the oldest of the 20 kept.
    if (runs.size() > kRunsKept) runs.resize(kRunsKept);
    const bool ok = save();
    if (done) done(ok);
}

const GamesService::Achievement* GamesService::achievement(const std::string& id) const {
    const auto it = m_achievements.find(id);
    // The pointer leads into the map and is good until close() or open() clears it.
    return it == m_achievements.end() ? nullptr : &it->second;
}

const std::vector<GamesService::Score>& GamesService::scores(const std::string& board) const {
    const auto it = m_boards.find(board);
    return it == m_boards.end() ? kNoScores : it->second;
}

int64_t GamesService::best(const std::string& board) const {
    // -1 cannot be mistaken for a time, since both open() and reportScore() turn down values of 0
    // or less.
    int64_t b = -1;
    for (const Score& s : scores(board))
        if (b < 0 || s.milliseconds < b) b = s.milliseconds;
    return b;
}

bool GamesService::save() const {
    nlohmann::json d;
    d["achievements"] = nlohmann::json::object();
    for (const auto& [id, a] : m_achievements) d["achievements"][id] = {{"unlocked", a.unlocked}, {"date", a.date}};
    d["leaderboards"] = nlohmann::json::object();
    for (const auto& [id, runs] : m_boards) {
        auto& out = d["leaderboards"][id];
        out = nlohmann::json::array();
        for (const Score& s : runs) out.push_back({{"ms", s.milliseconds}, {"date", s.date}});
    }
    // Memory already holds the change here; false tells the reporter that it will not outlast this
    // run.
    if (m_kept) {
        eng::Log::info("games.json is kept as it was found at start; not written");
        return false;
    }
    std::string error;
    if (!eng::SafeFile::replace(m_file, d.dump(1) + "\n", error)) {
        eng::Log::warning("games.json could not be written (" + error + "); the previous file is kept");
        return false;
    }
    return true;
}
