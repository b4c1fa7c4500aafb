/*
 * Keeps one output stream per trace name and writes rows only for names that were enabled with a
 * stream.
 */
#include "engine/Trace.h"

#include <map>

namespace eng {
namespace {
struct Sink {
    std::ostream* out = nullptr;
    bool headerWritten = false;
};
std::map<std::string, Sink>& sinks() {
    static std::map<std::string, Sink> s;
    return s;
}
}  // namespace

bool Trace::enabled(const std::string& name) { return sinks().count(name) > 0; }
// Enabling a name again replaces its stream and lets the header go out once more. The stream is
// not owned here.
void Trace::enable(const std::string& name, std::ostream* out) { sinks()[name] = Sink{out, false}; }
void Trace::disableAll() { sinks().clear(); }

void Trace::row(const std::string& name, const std::string& header, const std::string& line) {
    auto it = sinks().find(name);
    if (it == sinks().end() || !it->second.out) return;
    if (!it->second.headerWritten) {
        *it->second.out << header << '\n';
        it->second.headerWritten = true;
    }
    *it->second.out << line << '\n';
}

}  // namespace eng
