#pragma once
// Number conventions of a culture: its decimal and group separators and signs
// (a German desktop writes 0,5). The save store writes in the invariant culture
// whatever the process locale is, and reads a number in the conventions its text
// shows (NumberText::writtenIn), so a save survives a change of locale.
#include <string>

struct Culture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string positiveSign = "+";

    static Culture invariant() { return {}; }
    // The comma-decimal conventions (de, fr, ...): 0,5 and 1.234,5.
    static Culture decimalComma() { return {",", ".", "-", "+"}; }
};
