#pragma once
// The number conventions the save store writes and reads with: the process
// locale's decimal and group separators (a German desktop writes 0,5). The
// C/POSIX locale counts as the invariant culture. Tests may pin a culture.
#include <optional>
#include <string>

struct Culture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string positiveSign = "+";

    static Culture invariant() { return {}; }
    // Read from LC_NUMERIC on every call, unless pinned.
    static Culture current();
    static void pin(std::optional<Culture> culture);
};
