// carrot-trail: the game in a window, or headless for tests, replays and the prover.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options options;
    try {
        options = app::CommandLine::parse(args);
    } catch (const app::UsageError& e) {
        std::cerr << "carrot-trail: " << e.what() << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << app::CommandLine::usage();
        return 0;
    }
    if (!options.headless) {
        std::cerr << "carrot-trail: the window is not built into this program yet; run with --headless\n";
        return 1;
    }
    return app::GameApp::run(options, nullptr, std::cout, std::cerr);
}
