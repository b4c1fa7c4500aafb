/*
 * Links the game to the games service: it opens the service's data at start, signs the player in
 * shortly after, and passes on crowns and times under the identifiers from GamesIds. Sign-in can
 * also be started by opening the achievements screen, and both ways end in the same callback,
 * which logs through lines reserved beforehand.
 */
#include "store/GamesConnection.h"

#include <charconv>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "progress/SavingScript.h"
#include "services/GamesService.h"
#include "store/AchievementsScreen.h"
#include "store/GamesIds.h"

void GamesConnection::onCreate() {
    if (instance && instance != this) return;
    instance = this;
}

void GamesConnection::onDestroy() {
    if (instance == this) instance = nullptr;
    GamesService::instance().close();
}

void GamesConnection::onStart() {
    GamesIds::get();  // read now, not in the middle of a run when the sign-in comes
    makeSignInRoom();
    openService();
    // The sign-in comes about four seconds after the start, in real time, and is skipped if a
    // player is already signed in by then.
    startRoutine([](GamesConnection* self) -> eng::Routine {
        co_await eng::waitRealtime(1);
        co_await eng::waitRealtime(3);
        if (!GamesService::instance().isAuthenticated()) self->login();
    }(this));
}

// The file of the data folder; a damaged one is rebuilt from what the record knows.
void GamesConnection::openService() {
    GamesService& s = GamesService::instance();
    if (s.open(eng::Device::dataDir())) return;
    const SavingScript* r = SavingScript::instance;
    if (!r) return;
    const GamesIds& ids = GamesIds::get();
    for (size_t i = 0; i < r->crownsCollected.size(); ++i)
        if (r->crownsCollected[i] == 1) s.reportAchievement(ids.crown(int(i)), 100);
    // Best times are kept in seconds and the service takes milliseconds: 62.5 becomes 62500. A
    // time of 0 means none was set and is not reported.
    for (size_t i = 0; i < r->bestTimes.size(); ++i)
        if (r->bestTimes[i] > 0) s.reportScore(ids.leaderboard(int(i)), int64_t(double(r->bestTimes[i]) * 1000.0));
}

void GamesConnection::makeSignInRoom() {
    // The longest line is "Got <20 digits> achievement descriptions".
    for (std::string& line : m_signInLines) line.reserve(56);
    m_signInLine = 0;
}

void GamesConnection::logSignIn(std::string_view head, const size_t* number, std::string_view tail) {
    // Logging moves a line away together with its reserved buffer, so a used line cannot serve
    // again. After the third, all are reserved anew and the index returns to 0.
    if (m_signInLine == m_signInLines.size()) makeSignInRoom();  // a later sign-in makes its room again
    std::string& line = m_signInLines[m_signInLine++];
    line.assign(head);
    if (number) {
        // The largest 64-bit number has 20 digits, so to_chars cannot run out of room here and its
        // error code is not checked.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, *number).ptr;
        line.append(digits, size_t(end - digits));
    }
    line.append(tail);
    eng::Log::info(std::move(line));
}

void GamesConnection::login() {
    GamesService::instance().authenticate([this](bool ok) {
        if (!ok) {
            logSignIn("Authentication failed");
            return;
        }
        logSignIn("Authentication successful");
        // The one added is the furnishing room's achievement.
        const size_t n = GamesIds::get().crowns.size() + 1;
        logSignIn("Got ", &n, " achievement descriptions");
        // A player who has earned none yet is no error.
        const size_t got = GamesService::instance().achievementCount();
        logSignIn("Got ", &got, " achievements");
    });
}

void GamesConnection::openAchievementsScreen() {
    // Taps during the wait are dropped entirely: they neither sign in nor count as an opened
    // screen.
    if (buttonwait) return;
    buttonwait = true;
    startRoutine([](GamesConnection* self) -> eng::Routine {
        co_await eng::waitRealtime(kButtonWait);
        self->buttonwait = false;
    }(this));
    // The screen does not wait for the sign-in's result; it opens with what the service holds now.
    if (!GamesService::instance().isAuthenticated()) login();
    ++m_screens;
    if (AchievementsScreen::Instance) AchievementsScreen::Instance->show();
}

void GamesConnection::reportAchievement(const std::string& id) {
    GamesService::instance().reportAchievement(id, 100, [](bool ok) {
        eng::Log::info(ok ? "Reported achievement" : "Failed to report achievement");
    });
}

void GamesConnection::checkCrownAchievement(int number) {
    // Crowns are numbered from 0, so 27 is the last of the 28.
    if (number < 0 || number > 27) return;
    reportAchievement(GamesIds::get().crown(number));
}

void GamesConnection::reportScore(int level, int64_t milliseconds) {
    GamesService::instance().reportScore(GamesIds::get().leaderboard(level), milliseconds);
}
