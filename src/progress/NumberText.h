#pragma once
// Numbers as the save file's texts hold them, in the rules of the runtime the
// file format comes from: integers in decimal; floats in the general format
// with at most 7 significant digits (0.5, 1E+07, 1.234568E+07, 1E-05); doubles
// in round-trip form (15 digits when they read back exactly, else 17). Parsing
// accepts what that runtime's default parse accepts and nothing else.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "progress/Culture.h"

class NumberText {
public:
    static std::string formatInt(int32_t value, const Culture& culture);
    static std::string formatFloat(float value, const Culture& culture);
    static std::string formatDouble(double value, const Culture& culture);  // round-trip form
    // The general format with a given number of significant digits.
    static std::string general(double value, int digits, const Culture& culture);

    // Leading/trailing white space and a sign; no separators. Out of range is no number.
    static std::optional<int32_t> parseInt(std::string_view text, const Culture& culture);
    // Also a decimal separator, group separators in the integer part, an exponent,
    // and the symbols NaN, Infinity and -Infinity. Beyond the type's range is no number.
    static std::optional<float> parseFloat(std::string_view text, const Culture& culture);
    static std::optional<double> parseDouble(std::string_view text, const Culture& culture);

    // The conventions a number text of a save was written in, as far as the text
    // shows them, without asking the process locale: the formats above never write
    // a group separator, so a lone comma is a decimal comma; where a point and a
    // comma both appear, the last one is the decimal separator.
    static Culture writtenIn(std::string_view text);
};
