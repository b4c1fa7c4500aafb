#pragma once
// The device the game runs on: its per-app data folder, the clock and time
// zone, opening addresses and quitting. Tests replace the clock and the offset.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace eng {

class Device {
public:
    using Clock = std::chrono::system_clock;

    // --data-dir when given, else $XDG_DATA_HOME/carrot-trail (~/.local/share/carrot-trail).
    static std::filesystem::path dataDir();
    static void setDataDir(std::filesystem::path dir);

    // The current moment (UTC) and the local zone's offset from UTC at a moment.
    static Clock::time_point now();
    static std::chrono::seconds utcOffsetAt(Clock::time_point moment);
    static void setClock(std::function<Clock::time_point()> clock);
    static void setUtcOffset(std::optional<std::chrono::seconds> offset);

    // Opens a web or mail address with the desktop's opener, never through a shell.
    // Only http:, https: and mailto: addresses are accepted.
    static bool openAddress(const std::string& address);
    static bool isOpenableAddress(const std::string& address);
    static void setAddressOpener(std::function<bool(const std::string&)> opener);

    static void quit();
    static void setQuitHandler(std::function<void()> handler);

    static void setScreenNeverSleep(bool neverSleep);
    static bool screenNeverSleep();
};

}  // namespace eng
