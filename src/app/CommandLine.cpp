/*
 * Turns the argument list into an Options value, or throws UsageError with a message that quotes
 * the refused text. The parser walks the arguments once, each option pulling its own value from
 * the argument after it, and only then tests what depends on several options or on the content
 * folder. The check of output paths is a separate, later step because it needs the parsed options
 * together with the data folder. Error messages carry the user's bytes unchanged, so whoever
 * prints one passes it through printable first.
 */
#include "app/CommandLine.h"

#include "app/OptionTable.h"

#include <cstdio>
#include <cstdlib>

#include <charconv>
#include <chrono>
#include <cstdint>

#include "app/OptionTable.h"
#include "app/Replay.h"
#include "engine/Device.h"
#include "engine/Assets.h"
#include "engine/ContentError.h"
#include "progress/SaveFolder.h"
#include "progress/WorldTable.h"
#include "services/RewardedVideoService.h"

namespace app {
namespace {

// from_chars skips no spaces and takes no plus sign, and the end test refuses leftovers: "12x"
// stops at the x. Empty text and values too big for 64 bits come back as an error code, so they
// are refused as well.
int64_t number(const std::string& option, const std::string& text, int64_t lo, int64_t hi) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi)
        throw UsageError(option + " expects a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                         ", not '" + text + "'");
    return v;
}

}  // namespace

// Newlines are escaped too, so a message stays on one line. A backslash passes unchanged, so the
// result is for reading and cannot be turned back into the original bytes.
std::string CommandLine::printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto hex = [&](unsigned char c) {
        static const char digits[] = "0123456789abcdef";
        out += "\\x";
        out += digits[c >> 4];
        out += digits[c & 15];
    };
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7f) hex(c);
            else out += char(c);
            ++i;
            continue;
        }
        // A whole, shortest-form UTF-8 sequence passes (file names in Chinese); anything else is shown byte by byte.
        const int len = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
        // The length is tested before the loop looks ahead, so a sequence cut off by the end of
        // the text is escaped instead of read past its end.
        bool whole = len > 0 && i + size_t(len) <= text.size();
        for (int k = 1; whole && k < len; ++k) whole = (static_cast<unsigned char>(text[i + size_t(k)]) & 0xc0) == 0x80;
        if (whole && len >= 3) {
            const auto c1 = static_cast<unsigned char>(text[i + 1]);
            // These lead bytes allow a narrower second byte: E0 and F0 would otherwise admit
            // overlong forms, ED the surrogates, and F4 values above U+10FFFF.
            if ((c == 0xe0 && c1 < 0xa0) || (c == 0xed && c1 > 0x9f) || (c == 0xf0 && c1 < 0x90) || (c == 0xf4 && c1 > 0x8f))
                whole = false;
        }
        // C1 controls (U+0080..U+009F) act on some terminals too.
        if (whole && c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0) whole = false;
        // Only one byte is consumed here, so the next one is judged afresh: E4 B8 41 comes out as
        // \xe4\xb8A, keeping the plain letter.
        if (!whole) {
            hex(c);
            ++i;
            continue;
        }
        out.append(text.substr(i, size_t(len)));
        i += size_t(len);
    }
    return out;
}

const std::string& CommandLine::usage() {
    static const std::string text = OptionTable::helpText();
    return text;
}

// "2026-12-25T08:00:00" (UTC, a trailing Z allowed) or whole seconds since 1970,
// from 1970 to the last second the device's clock can name (2262-04-11T23:47:16):
// a later start would run the clock over. The date is read strictly, as written.
static int64_t clockStart(const std::string& text) {
    // Rounded down to whole seconds, so the largest accepted start still fits the clock.
    const int64_t last = std::chrono::floor<std::chrono::seconds>(eng::Device::Clock::duration::max()).count();
    // Digits alone are always seconds: "2026" is 2026 seconds after the start of 1970, not a year.
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
        return number("--clock", text, 0, last);
    // Always throws, so the code after each call can rely on the test that led to it.
    const auto refuse = [&](const std::string& why) {
        throw UsageError("--clock expects START,RATE with START as YYYY-MM-DDTHH:MM:SS or seconds since 1970" + why +
                         ", not '" + text + "'");
    };
    const std::string form = "dddd-dd-ddTdd:dd:dd";
    const bool zulu = text.size() == form.size() + 1 && text.back() == 'Z';
    // The length must match before the loop below indexes the text by the form's positions; once
    // that loop passes, every field is pure digits and stoi cannot fail.
    if (text.size() != form.size() + (zulu ? 1 : 0)) refuse("");
    for (size_t i = 0; i < form.size(); ++i)
        if (form[i] == 'd' ? (text[i] < '0' || text[i] > '9') : text[i] != form[i]) refuse("");
    const auto field = [&](size_t at, size_t len) { return std::stoi(text.substr(at, len)); };
    const int y = field(0, 4), mo = field(5, 2), d = field(8, 2), h = field(11, 2), mi = field(14, 2), se = field(17, 2);
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int monthDays[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it indexes monthDays. A seconds value of 60 is refused, so leap
    // seconds cannot be named.
    if (y < 1970 || mo < 1 || mo > 12 || d < 1 || d > monthDays[mo - 1] || h > 23 || mi > 59 || se > 59)
        refuse(" (a real date from 1970)");
    // Days from the civil date (proleptic Gregorian).
    const int yy = y - (mo <= 2);
    // Years are counted from March, which puts the leap day at the end of a year; January and
    // February belong to the year before. An era is 400 such years, always 146097 days.
    const int era = yy / 400;
    const int yoe = yy - era * 400;
    // Day of the March-based year, from 0. For 25 December the month counts as 9: (153 * 9 + 2) /
    // 5 = 275, plus 24 gives 299.
    const int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 1 March of year 0 to 1 January 1970. For 2026-12-25: era 5
    // and doe 9795 give 730485 + 9795 - 719468 = 20812.
    const int64_t days = int64_t(era) * 146097 + doe - 719468;
    const int64_t seconds = days * 86400 + h * 3600 + mi * 60 + se;
    if (seconds > last) refuse(" up to 2262-04-11T23:47:16, the last moment the clock holds");
    return seconds;
}

Options CommandLine::parse(const std::vector<std::string>& args) {
    Options o;
    std::string levelText;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's index on to the value, so a branch must call it exactly once. A single
        // dash is let through: "--frames -5" reaches number, which refuses it by range.
        auto value = [&]() -> const std::string& {
            // The next option is never taken for a value: "--frames --data-dir X" lacks the number.
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--"))
                throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--state-hash") o.stateHash = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--check-content") o.checkContent = true;
        else if (a == "--assets") o.assets = value();
        else if (a == "--scene") {
            const std::string& v = value();
            // Digits alone are a build index; anything else, such as "12a", is taken as a scene
            // name and not checked here.
            if (!v.empty() && v.find_first_not_of("0123456789") == std::string::npos) o.scene = int(number(a, v, 0, 1000));
            else o.sceneName = v;
        } else if (a == "--level") {
            levelText = value();  // read against the level count below
            // A placeholder that marks the option as given; the real number replaces it after the
            // loop.
            o.level = 0;
        } else if (a == "--frames") o.frames = number(a, value(), 0, Replay::kMaxFrame);
        else if (a == "--seed") o.seed = uint64_t(number(a, value(), 0, INT64_MAX));
        else if (a == "--input") o.input = value();
        else if (a == "--clock") {
            const std::string& v = value();
            const auto comma = v.find(',');
            // Without a comma npos makes this the whole text, and the rate keeps its default of 1.
            o.clockStart = clockStart(v.substr(0, comma));
            if (comma != std::string::npos) {
                const std::string rate = v.substr(comma + 1);
                char* end = nullptr;
                o.clockRate = std::strtod(rate.c_str(), &end);
                // The range is written as a negated test so that NaN, which fails every
                // comparison, is refused too. Empty text needs its own test because strtod then
                // stops at the terminator, just as after a full read.
                if (rate.empty() || *end || !(o.clockRate >= 0 && o.clockRate <= 1e6))
                    throw UsageError("--clock: the rate is a number from 0 to 1000000, not '" + rate + "'");
            }
        }
        else if (a == "--record") o.record = value();
        else if (a == "--screenshot") o.screenshot = value();
        else if (a == "--data-dir") o.dataDir = value();
        else if (a == "--trace") o.trace = value();
        else if (a == "--report") o.report = value();
        else if (a == "--lang") {
            o.lang = value();
            if (o.lang != "en" && o.lang != "zh") throw UsageError("--lang expects en or zh, not '" + o.lang + "'");
        } else if (a == "--ads") {
            o.ads = value();
            if (!RewardedVideoService::isChoice(o.ads))
                throw UsageError("--ads expects off, house or scripted:FILE, not '" + o.ads + "'");
        } else if (a == "--size") {
            const std::string& v = value();
            auto x = v.find('x');
            if (x == std::string::npos) throw UsageError("--size expects WIDTHxHEIGHT, not '" + v + "'");
            // The split is at the first x, so in "1280x720x2" the height text is "720x2" and
            // number refuses it.
            o.width = int(number(a, v.substr(0, x), 64, 8192));
            o.height = int(number(a, v.substr(x + 1), 64, 8192));
        } else {
            throw UsageError("unknown option '" + a + "' (see --help)");
        }
    }
    // The optionals are tested for presence, not value, so scene 0 and level 0 count as given.
    if ((o.scene || !o.sceneName.empty()) && o.level) throw UsageError("give either --scene or --level, not both");
    if (o.level) {
        // The levels of the content the run plays (--assets may stand anywhere on the line). Content
        // that cannot say is reported as broken once the game starts.
        int64_t last = INT32_MAX;
        // If the level count cannot be read, the bound stays at INT32_MAX, which still keeps the
        // conversion to int below in range.
        try {
            last = WorldTable::of(o.assets.empty() ? eng::Assets::root() : std::filesystem::path(o.assets)).levelCount() - 1;
        } catch (const eng::ContentError&) {
        }
        o.level = int(number("--level", levelText, 0, last));
    }
    // A run without a window needs something that ends it. Presence is enough: "--frames 0" is
    // accepted.
    if (o.headless && !o.frames && o.input.empty() && !o.checkContent) throw UsageError("--headless needs --frames N or --input FILE");
    if (!o.trace.empty() && o.trace != "player") throw UsageError("--trace knows 'player', not '" + o.trace + "'");
    return o;
}

void CommandLine::checkOutputs(const Options& o, const std::filesystem::path& dataDir) {
    // Pairs each option's name with a pointer into the caller's options, so the message can name
    // the option at fault; an empty path means it was not given.
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--record", &o.record}, {"--screenshot", &o.screenshot}, {"--report", &o.report}};
    for (const auto& [option, path] : outputs)
        if (!path->empty() && SaveFolder::isReserved(*path, dataDir))
            throw UsageError(std::string(option) + " '" + *path + "' would write over the saved game in " +
                             dataDir.string());
}

}  // namespace app
