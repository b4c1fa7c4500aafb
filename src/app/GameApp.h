#pragma once
// One run of the game: set-up from the options, the frame loop, and what is
// written at the end (replay, report, state hash, screenshot).
#include <functional>
#include <memory>
#include <ostream>

#include "app/CommandLine.h"
#include "app/Frontend.h"

namespace app {

class GameApp {
public:
    using FrontendMaker = std::function<std::unique_ptr<Frontend>(const Options&)>;

    // Returns the process exit code: 0, or 2 for bad content.
    static int run(const Options& options, const FrontendMaker& makeFrontend, std::ostream& out, std::ostream& err);

    // What every run and the content check share: the content folder, the layer
    // table, the terms, the scenes and the classes maps place.
    static void setUp(const Options& options);

private:
    static int startScene(const Options& options);
};

}  // namespace app
