/*
 * Builds the number separators from the C locale, or returns the one pinned value the whole
 * process shares while a pin is set.
 */
#include "progress/Culture.h"

#include <clocale>

namespace {
std::optional<Culture>& pinned() {
    static std::optional<Culture> c;
    return c;
}
}  // namespace

Culture Culture::current() {
    if (pinned()) return *pinned();
    Culture c;
    const std::lconv* conv = std::localeconv();
    if (conv && conv->decimal_point && *conv->decimal_point) c.decimalSeparator = conv->decimal_point;
    // The C locale has no group separator; the invariant culture's is the comma.
    if (conv && conv->thousands_sep && *conv->thousands_sep) c.groupSeparator = conv->thousands_sep;
    else if (c.decimalSeparator == ",") c.groupSeparator = ".";
    // Equal separators would make 1,234 ambiguous, so the group one gives way: to a point beside a
    // decimal comma, else to a comma.
    if (c.groupSeparator == c.decimalSeparator) c.groupSeparator = c.decimalSeparator == "," ? "." : ",";
    return c;
}

void Culture::pin(std::optional<Culture> culture) { pinned() = std::move(culture); }
