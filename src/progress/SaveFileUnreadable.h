#pragma once
// Thrown when a save file is there but cannot be read at all: no permission, an
// input/output error, or something that is not a plain file (a pipe, a folder).
// Unlike a damaged file it says nothing about the player's progress, so the
// store leaves it where it is and does not write over it.
#include <stdexcept>
#include <string>

class SaveFileUnreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
