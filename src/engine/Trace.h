#pragma once
// Per-frame CSV traces asked for on the command line (--trace NAME). A traced
// component writes one row per frame; the header goes out before the first row.
#include <functional>
#include <ostream>
#include <string>

namespace eng {

class Trace {
public:
    static bool enabled(const std::string& name);
    static void enable(const std::string& name, std::ostream* out);
    static void disableAll();
    static void row(const std::string& name, const std::string& header, const std::string& line);
};

}  // namespace eng
