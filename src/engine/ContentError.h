#pragma once
// Bad content (a map, a tileset, a data file). The message is the one line the
// command line prints before it exits with code 2: "file: layer L object N: what".
#include <stdexcept>
#include <string>

namespace eng {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng
