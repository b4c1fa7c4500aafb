#include "app/CommandLine.h"

#include <charconv>

#include "progress/SaveFolder.h"

namespace app {
namespace {

int64_t number(const std::string& option, const std::string& text, int64_t lo, int64_t hi) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi)
        throw UsageError(option + " expects a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                         ", not '" + text + "'");
    return v;
}

}  // namespace

const char* CommandLine::usage() {
    return "usage: carrot-trail [--headless] [--scene N|NAME | --level N] [--frames N] [--input FILE]\n"
           "                    [--record FILE] [--screenshot FILE] [--size WxH] [--data-dir DIR] [--seed N]\n"
           "                    [--lang en|zh] [--state-hash] [--trace NAME] [--report FILE]\n";
}

Options CommandLine::parse(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size() || args[i + 1].empty()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--state-hash") o.stateHash = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--scene") {
            const std::string& v = value();
            if (!v.empty() && v.find_first_not_of("0123456789") == std::string::npos) o.scene = int(number(a, v, 0, 1000));
            else o.sceneName = v;
        } else if (a == "--level") o.level = int(number(a, value(), 0, 51));
        else if (a == "--frames") o.frames = number(a, value(), 0, int64_t(1) << 40);
        else if (a == "--seed") o.seed = uint64_t(number(a, value(), 0, INT64_MAX));
        else if (a == "--input") o.input = value();
        else if (a == "--record") o.record = value();
        else if (a == "--screenshot") o.screenshot = value();
        else if (a == "--data-dir") o.dataDir = value();
        else if (a == "--trace") o.trace = value();
        else if (a == "--report") o.report = value();
        else if (a == "--lang") {
            o.lang = value();
            if (o.lang != "en" && o.lang != "zh") throw UsageError("--lang expects en or zh, not '" + o.lang + "'");
        } else if (a == "--size") {
            const std::string& v = value();
            auto x = v.find('x');
            if (x == std::string::npos) throw UsageError("--size expects WIDTHxHEIGHT, not '" + v + "'");
            o.width = int(number(a, v.substr(0, x), 64, 8192));
            o.height = int(number(a, v.substr(x + 1), 64, 8192));
        } else {
            throw UsageError("unknown option '" + a + "' (see --help)");
        }
    }
    if ((o.scene || !o.sceneName.empty()) && o.level) throw UsageError("give either --scene or --level, not both");
    if (o.headless && !o.frames && o.input.empty()) throw UsageError("--headless needs --frames N or --input FILE");
    if (!o.trace.empty() && o.trace != "player") throw UsageError("--trace knows 'player', not '" + o.trace + "'");
    return o;
}

void CommandLine::checkOutputs(const Options& o, const std::filesystem::path& dataDir) {
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--record", &o.record}, {"--screenshot", &o.screenshot}, {"--report", &o.report}};
    for (const auto& [option, path] : outputs)
        if (!path->empty() && SaveFolder::isReserved(*path, dataDir))
            throw UsageError(std::string(option) + " '" + *path + "' would write over the saved game in " +
                             dataDir.string());
}

}  // namespace app
