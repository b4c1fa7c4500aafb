/*
 * Converts numbers to text and back under a Culture that supplies the signs and separators.
 * Formatting expands the value into exact decimal digits, rounds those to the wanted count and
 * lays them out in fixed or exponent form. Parsing first rewrites the text into the plain form the
 * standard library reads, then converts it and insists that the whole text was used. formatDouble
 * joins both directions, since it parses its own short result to see whether any precision was
 * lost.
 */
#include "progress/NumberText.h"

#include <charconv>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <limits>

namespace {

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An empty sign or separator must not match: normalize would then skip zero characters and loop
// forever on an empty group separator. at may equal the text's length, but not exceed it.
bool startsWith(std::string_view text, size_t at, const std::string& what) {
    return !what.empty() && text.substr(at, what.size()) == what;
}

// Trailing NUL characters go too, but leading ones stay and make the parse fail. The result is a
// view into the caller's text.
std::string_view trim(std::string_view t) {
    while (!t.empty() && isSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && (isSpace(t.back()) || t.back() == '\0')) t.remove_suffix(1);
    return t;
}

// Significant decimal digits (no leading or trailing zeros) and the exponent of
// the first one: |value| = 0.d1d2... * 10^scale. Exact, so ties are real ties.
void exactDigits(double magnitude, int precision, std::string& digits, int& scale) {
    // Room for the longest case used here: one digit, the point, 800 decimals and the exponent.
    char buf[1024];
#if defined(__cpp_lib_to_chars)
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision);
    const std::string_view s(buf, size_t(r.ptr - buf));
#else
    // The browser build's library has no floating-point to_chars; printf's %e
    // is exact and writes the same "d.ddde+XX" (the process is in the "C" locale).
    const int n = std::snprintf(buf, sizeof buf, "%.*e", precision, magnitude);
    const std::string_view s(buf, size_t(std::clamp(n, 0, int(sizeof buf) - 1)));
#endif
    // 125 is written as 1.25...e+02, which gives digits 125 and scale 2 + 1 = 3, meaning 0.125 *
    // 10^3.
    const size_t e = s.find('e');
    digits.clear();
    for (char c : s.substr(0, e))
        if (isDigit(c)) digits.push_back(c);
    scale = std::atoi(std::string(s.substr(e + 1)).c_str()) + 1;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Rounds to `count` significant digits, halves away from zero, as the format's own rounding does.
void roundDigits(std::string& digits, int& scale, int count) {
    if (int(digits.size()) <= count) return;
    // The digits are exact, so the first dropped one decides alone.
    const bool up = digits[size_t(count)] >= '5';
    digits.resize(size_t(count));
    if (up) {
        // A carry runs left through nines. Rounding 9.996 to three digits turns 999 into 000, then
        // 100 with the scale raised from 1 to 2; stripping zeros leaves 1, which reads as 10.
        int i = count - 1;
        while (i >= 0 && digits[size_t(i)] == '9') digits[size_t(i--)] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++scale;
        } else {
            ++digits[size_t(i)];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Either an exact float (whose expansion has at most 112 significant digits) or a double.
std::string generalFormat(double value, int count, int exactPrecision, const Culture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : culture.negativeSign + "Infinity";
    if (value == 0) return "0";  // negative zero too
    std::string digits;
    int scale = 0;
    // Works on the magnitude; the sign is put back in front as the culture writes it.
    exactDigits(std::fabs(value), exactPrecision, digits, scale);
    roundDigits(digits, scale, count);

    std::string out = value < 0 ? culture.negativeSign : std::string();
    // Exponent form is for numbers with more integer digits than count, or with four or more zeros
    // after the point: 0.0001 has scale -3 and stays fixed, 0.00001 has scale -4 and becomes
    // 1E-05. At seven digits 12345678 becomes 1.234568E+07.
    if (scale > count || scale < -3) {
        out += digits[0];
        if (digits.size() > 1) out += culture.decimalSeparator + digits.substr(1);
        const int exponent = scale - 1;
        out += exponent < 0 ? "E-" : "E+";
        const std::string e = std::to_string(std::abs(exponent));
        out += (e.size() < 2 ? "0" : "") + e;
    } else if (scale > 0) {
        // The scale is the number of integer digits: 12 with scale 4 is padded to 1200, and 125
        // with scale 2 splits into 12.5.
        out += digits.substr(0, std::min<size_t>(digits.size(), size_t(scale)));
        if (int(digits.size()) < scale) out.append(size_t(scale) - digits.size(), '0');
        if (int(digits.size()) > scale) out += culture.decimalSeparator + digits.substr(size_t(scale));
    } else {
        out += "0" + culture.decimalSeparator + std::string(size_t(-scale), '0') + digits;
    }
    return out;
}

// The number part of a text, normalized for from_chars; false when the text is not a number.
bool normalize(std::string_view text, const Culture& culture, bool real, std::string& out) {
    text = trim(text);
    size_t i = 0;
    out.clear();
    // A plus sign is skipped but not copied, because from_chars does not accept one.
    if (startsWith(text, 0, culture.negativeSign)) {
        out.push_back('-');
        i += culture.negativeSign.size();
    } else if (startsWith(text, 0, culture.positiveSign)) {
        i += culture.positiveSign.size();
    }
    bool digits = false, decimal = false;
    while (i < text.size()) {
        if (isDigit(text[i])) {
            out.push_back(text[i++]);
            digits = true;
        } else if (real && !decimal && startsWith(text, i, culture.decimalSeparator)) {
            out.push_back('.');
            decimal = true;
            // Group separators count only after a digit and before the decimal separator, and
            // their spacing is not checked: where the comma groups, both 1,234.5 and 12,34.5 read
            // as 1234.5.
            i += culture.decimalSeparator.size();
        } else if (real && digits && !decimal && startsWith(text, i, culture.groupSeparator)) {
            i += culture.groupSeparator.size();
        } else {
            break;
        }
    }
    if (!digits) return false;
    if (real && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        bool negative = false;
        if (startsWith(text, j, culture.negativeSign)) negative = true, j += culture.negativeSign.size();
        else if (startsWith(text, j, culture.positiveSign)) j += culture.positiveSign.size();
        // An exponent mark without digits is left unconsumed, so a text such as 1e fails the final
        // length test.
        if (j < text.size() && isDigit(text[j])) {
            int64_t exponent = 0;
            while (j < text.size() && isDigit(text[j])) {
                // The cap keeps a long run of exponent digits from overflowing.
                exponent = std::min<int64_t>(exponent * 10 + (text[j++] - '0'), 1000000);
            }
            out += (negative ? "e-" : "e") + std::to_string(exponent);
            i = j;
        }
    }
    // Anything left over, such as a unit or a second decimal separator, makes the text no number.
    return i == text.size();
}

template <typename T>
std::optional<T> parseReal(std::string_view text, const Culture& culture) {
    // The special names are compared before normalize, which would refuse them for having no
    // digits.
    const std::string_view t = trim(text);
    if (t == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (t == "Infinity" || t == culture.positiveSign + "Infinity") return std::numeric_limits<T>::infinity();
    if (t == culture.negativeSign + "Infinity") return -std::numeric_limits<T>::infinity();
    std::string n;
    if (!normalize(text, culture, true, n)) return std::nullopt;
    T value{};
#if defined(__cpp_lib_to_chars)
    const auto r = std::from_chars(n.data(), n.data() + n.size(), value);
    const bool outOfRange = r.ec == std::errc::result_out_of_range;
    if (!outOfRange && (r.ec != std::errc() || r.ptr != n.data() + n.size())) return std::nullopt;
#else
    // The browser build's library has no floating-point from_chars: strtod and
    // strtof round as it does (the process is in the "C" locale).
    errno = 0;
    char* end = nullptr;
    if constexpr (std::is_same_v<T, float>) value = std::strtof(n.c_str(), &end);
    else value = std::strtod(n.c_str(), &end);
    const bool outOfRange = errno == ERANGE;
    if (end != n.c_str() + n.size()) return std::nullopt;
#endif
    // A double tells the two cases apart even for float: 1e-50 is below 1 and becomes zero with
    // its sign kept, while 1e50 gives no value.
    if (outOfRange) {
        // Too small becomes zero; too large is no number.
        double wide = std::strtod(n.c_str(), nullptr);
        if (std::fabs(wide) < 1) return T(n[0] == '-' ? -0.0 : 0.0);
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string NumberText::formatInt(int32_t value, const Culture& culture) {
    if (value >= 0) return std::to_string(value);
    // Widened before negation, because -2147483648 has no positive int32 counterpart.
    return culture.negativeSign + std::to_string(-int64_t(value));
}

std::string NumberText::general(double value, int digits, const Culture& culture) {
    return generalFormat(value, digits, 800, culture);
}

// Widening a float to double is exact, so 120 decimals hold its full expansion.
std::string NumberText::formatFloat(float value, const Culture& culture) {
    return generalFormat(double(value), 7, 120, culture);
}

std::string NumberText::formatDouble(double value, const Culture& culture) {
    // Fifteen digits are kept if they parse back to the same double. 0.1 + 0.2 gives 0.3, which
    // parses to a different value, so it is written with 17 digits as 0.30000000000000004. NaN is
    // tested separately because it equals nothing, itself included.
    const std::string shortForm = generalFormat(value, 15, 800, culture);
    const auto back = parseDouble(shortForm, culture);
    if (std::isnan(value) || (back && *back == value)) return shortForm;
    return generalFormat(value, 17, 800, culture);
}

std::optional<int32_t> NumberText::parseInt(std::string_view text, const Culture& culture) {
    std::string n;
    // With real off, separators and exponents end the number, so 1.0 is refused. Values outside
    // int32 fail in from_chars.
    if (!normalize(text, culture, false, n)) return std::nullopt;
    int32_t value = 0;
    const auto r = std::from_chars(n.data(), n.data() + n.size(), value);
    if (r.ec != std::errc() || r.ptr != n.data() + n.size()) return std::nullopt;
    return value;
}

std::optional<float> NumberText::parseFloat(std::string_view text, const Culture& culture) {
    return parseReal<float>(text, culture);
}

std::optional<double> NumberText::parseDouble(std::string_view text, const Culture& culture) {
    return parseReal<double>(text, culture);
}

// The separator that comes last is taken as the decimal one: 1.234,5 gives decimalComma and
// 1,234.5 invariant. A comma without a point counts as decimal, so 1,234 is read as a fraction.
Culture NumberText::writtenIn(std::string_view text) {
    const size_t comma = text.rfind(','), point = text.rfind('.');
    if (comma == std::string_view::npos) return Culture::invariant();
    return point == std::string_view::npos || point < comma ? Culture::decimalComma() : Culture::invariant();
}
