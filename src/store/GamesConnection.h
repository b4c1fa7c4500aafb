#pragma once
// The game's side of the games service: signing in a few seconds after the
// start (and again when a screen of the service is asked for without a
// player), reporting crowns and the furnishing room, posting best times, and
// opening the service's achievements screen (once per 2 seconds).
#include <string>

#include "engine/Component.h"

class GamesConnection : public eng::Component {
public:
    static inline GamesConnection* instance = nullptr;
    static constexpr float kButtonWait = 2;
    bool buttonwait = false;

    void login();
    void OpenAchievementsScreen();
    void ReportAchievement(const std::string& id);
    void CheckCrownAchievement(int number);
    void ReportScore(int level, int64_t milliseconds);
    int screensOpened() const { return m_screens; }

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void OpenService();
    int m_screens = 0;
};
