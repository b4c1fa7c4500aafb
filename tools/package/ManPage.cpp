// Writes the game's manual page (carrot-trail.6) from the same option table as
// --help, so that the two never disagree. Run by the build.
#include <iostream>

#include "app/GameVersion.h"
#include "app/OptionTable.h"

int main() {
    std::cout << app::OptionTable::manPage(app::GameVersion::number(), app::GameVersion::date());
    return std::cout ? 0 : 1;
}
