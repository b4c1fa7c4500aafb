// carrot-trail-node: the browser build's simulation under node, headless only. It
// takes the desktop's options and prints what the desktop's --headless run prints
// (the state hash, the report), so that a replay can be checked to play the same
// with the browser's compiler and C library.
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options options;
    try {
        options = app::CommandLine::parse(args);
    } catch (const app::UsageError& e) {
        std::cerr << "carrot-trail-node: " << app::CommandLine::printable(e.what()) << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << app::CommandLine::usage();
        return 0;
    }
    if (options.checkContent) return app::ContentCheck::run(options, std::cout, std::cerr);
    if (!options.headless || !options.screenshot.empty()) {
        std::cerr << "carrot-trail-node: only headless runs without a screenshot (the page draws)\n";
        return 2;
    }
    return app::GameApp::run(options, {}, std::cout, std::cerr);
}
