#pragma once
// The game's side of the games service: signing in a few seconds after the
// start (and again when a screen of the service is asked for without a
// player), reporting crowns and the furnishing room, posting best times, and
// opening the service's achievements screen (once per 2 seconds).
#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"

class GamesConnection : public eng::Component {
public:
    static inline GamesConnection* instance = nullptr;
    static constexpr float kButtonWait = 2;
    bool buttonwait = false;

    void login();
    void openAchievementsScreen();
    void reportAchievement(const std::string& id);
    void checkCrownAchievement(int number);
    void reportScore(int level, int64_t milliseconds);
    int screensOpened() const { return m_screens; }

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void openService();
    // The sign-in's log lines are written into room made when the connection
    // starts, so the frame the sign-in completes in (a few seconds into the
    // first level) allocates nothing.
    void makeSignInRoom();
    void logSignIn(std::string_view head, const size_t* number = nullptr, std::string_view tail = {});
    int m_screens = 0;
    std::array<std::string, 3> m_signInLines;  // at most three lines per sign-in
    size_t m_signInLine = 0;
};
