/*
 * Returns the version and date given as build macros, each with its own fallback when undefined.
 */
#include "app/GameVersion.h"

#ifndef CT_VERSION
#define CT_VERSION "dev"
#endif
#ifndef CT_RELEASE_DATE
#define CT_RELEASE_DATE "unreleased"
#endif

namespace app {

std::string_view GameVersion::number() { return CT_VERSION; }
std::string_view GameVersion::date() { return CT_RELEASE_DATE; }

}  // namespace app
