/*
 * Answers questions about the data folder, time, addresses and quitting from one shared state that
 * the setters fill. A value or function that was set wins; otherwise most calls fall back to the
 * environment or the system. openAddress() checks the address first, then hands it to the
 * replacement opener or to launchOpener().
 */
#include "engine/Device.h"

#include <cstdlib>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Log.h"

namespace eng {
namespace {

struct DeviceState {
    std::filesystem::path dataDir;
    std::function<Device::Clock::time_point()> clock;
    std::optional<std::chrono::seconds> offset;
    std::function<bool(const std::string&)> opener;
    std::function<void()> quit;
    bool neverSleep = false;
};

// Built on first use, so it is ready even when called from another static's initialiser.
DeviceState& state() {
    static DeviceState s;
    return s;
}

bool launchOpener(const std::string& address) {
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // Detach from the game: a second fork so the opener never becomes a zombie of ours.
        if (fork() == 0) {
            execlp("xdg-open", "xdg-open", address.c_str(), static_cast<char*>(nullptr));
            // Reached only when execlp fails. _exit skips the exit handlers and stream buffers
            // inherited from the game.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // The middle process exits at once, so this wait is short and does not last as long as the
    // opener.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// The folder is only named here, not created. An environment variable set to an empty string is
// treated as unset.
std::filesystem::path Device::dataDir() {
    auto& s = state();
    if (!s.dataDir.empty()) return s.dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "carrot-trail";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "carrot-trail";
    return std::filesystem::current_path() / "carrot-trail-data";
}

void Device::setDataDir(std::filesystem::path dir) { state().dataDir = std::move(dir); }

Device::Clock::time_point Device::now() {
    auto& s = state();
    return s.clock ? s.clock() : Clock::now();
}

// The offset belongs to the given moment, not to now, because daylight saving can change it; two
// hours east of UTC gives 7200. A set offset applies to every moment.
std::chrono::seconds Device::utcOffsetAt(Clock::time_point moment) {
    auto& s = state();
    if (s.offset) return *s.offset;
    std::time_t t = Clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&t, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void Device::setClock(std::function<Clock::time_point()> clock) { state().clock = std::move(clock); }
void Device::setUtcOffset(std::optional<std::chrono::seconds> offset) { state().offset = offset; }

bool Device::isOpenableAddress(const std::string& address) {
    for (const char* scheme : {"https://", "http://", "mailto:"}) {
        if (address.rfind(scheme, 0) == 0 && address.size() > std::char_traits<char>::length(scheme)) {
            // Read as unsigned so that UTF-8 bytes from 0x80 up are not taken for negative control
            // characters.
            for (unsigned char c : address)
                if (c < 0x21 || c == 0x7f) return false;  // no spaces or control characters
            return true;
        }
    }
    return false;
}

bool Device::openAddress(const std::string& address) {
    if (!isOpenableAddress(address)) {
        Log::info("Not opening address: " + address);
        return false;
    }
    auto& s = state();
    return s.opener ? s.opener(address) : launchOpener(address);
}

void Device::setAddressOpener(std::function<bool(const std::string&)> opener) { state().opener = std::move(opener); }

// Does nothing until a handler is set.
void Device::quit() {
    auto& s = state();
    if (s.quit) s.quit();
}

void Device::setQuitHandler(std::function<void()> handler) { state().quit = std::move(handler); }
void Device::setScreenNeverSleep(bool neverSleep) { state().neverSleep = neverSleep; }
bool Device::screenNeverSleep() { return state().neverSleep; }

}  // namespace eng
