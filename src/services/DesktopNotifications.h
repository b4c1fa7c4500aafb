#pragma once
// The local notification service of the desktop: each notification is a user
// timer of systemd that runs notify-send when it fires, named
// carrot-trail-reminder-N, so cancelling is stopping those units. Without
// systemd-run and notify-send nothing is scheduled (one log line).
#include <memory>
#include <string>

#include "services/CommandRunner.h"

class DesktopNotifications {
public:
    static constexpr int kSlots = 4;
    explicit DesktopNotifications(std::unique_ptr<CommandRunner> runner = std::make_unique<CommandRunner>())
        : m_runner(std::move(runner)) {}

    bool available() const;
    void cancelAll();
    // Notification `slot` (0-3) `seconds` from now.
    bool schedule(int slot, long seconds, const std::string& title, const std::string& message);

    CommandRunner& runner() { return *m_runner; }

private:
    std::unique_ptr<CommandRunner> m_runner;
    mutable bool m_told = false;
};
