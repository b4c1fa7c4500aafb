// carrot-trail: the game in a window, or headless for tests, replays and the prover.
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/GameApp.h"
#include "app/GameVersion.h"
#include "app/sdl/SdlFrontend.h"
#include "engine/sdl/InputBindings.h"

int main(int argc, char** argv) {
    // Nothing the game writes or reads (the save, maps, replays, reports) follows
    // the player's locale: the process stays in the "C" locale whatever it is.
    std::setlocale(LC_ALL, "C");

    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options options;
    try {
        options = app::CommandLine::parse(args);
    } catch (const app::UsageError& e) {
        std::cerr << "carrot-trail: " << app::CommandLine::printable(e.what()) << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << app::CommandLine::usage();
        return 0;
    }
    if (options.version) {
        std::cout << "carrot-trail " << app::GameVersion::number() << '\n';
        return 0;
    }
    if (options.checkContent) {
        app::ContentCheck::inputCheck = [](const std::filesystem::path& file) {
            std::vector<std::string> problems;
            eng::InputBindings::load(file, &problems);
            return problems;
        };
        return app::ContentCheck::run(options, std::cout, std::cerr);
    }
    // Headless runs without a screenshot need no drawing at all (the prover makes thousands).
    app::GameApp::FrontendMaker frontend;
    if (!options.headless || !options.screenshot.empty()) {
        frontend = [](const app::Options& o) -> std::unique_ptr<app::Frontend> {
            auto f = std::make_unique<app::SdlFrontend>(o);
            if (!f->ok()) return nullptr;
            return f;
        };
    }
    return app::GameApp::run(options, frontend, std::cout, std::cerr);
}
