#pragma once
// Thrown by the save-file codec when a stream is not a graph it can read. The
// store catches it at load time and sets the file aside.
#include <stdexcept>
#include <string>

class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
