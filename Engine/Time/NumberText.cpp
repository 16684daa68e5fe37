/*
 * Converts text to integers and floating values, giving none instead of a partial result. Integers
 * are accumulated digit by digit with a range check before each step. Floating text first passes a
 * hand-written shape check, which strips blanks and a leading "+" that std::from_chars would not
 * accept and keeps out "inf" and "nan", which it would. The public functions only pick the type
 * for the two templates.
 */
#include "Engine/Time/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Engine {

namespace {
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

template <class T>
std::optional<T> parseInteger(std::string_view text) {
    std::string_view s = trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    // Accumulate as a negative number so the most negative value fits.
    T value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        T digit = c - '0';
        // Tests before multiplying, because signed overflow is undefined. Division truncates
        // toward zero, which makes the bound exact: for int32_t and digit 8 it is -214748364, so
        // 2147483648 fits as a negative, while digit 9 gives -214748363 and is refused.
        if (value < (std::numeric_limits<T>::min() + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so "2147483648" without a minus is refused for
        // int32_t.
        if (value == std::numeric_limits<T>::min()) return std::nullopt;
        value = -value;
    }
    return value;
}

// Checks the invariant float shape and returns it without blanks and a leading "+".
std::optional<std::string> floatShape(std::string_view text) {
    std::string_view s = trim(text);
    std::string out;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') out += '-';
        ++i;
    }
    size_t mantissaDigits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') out += s[i++], ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        out += s[i++];
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') out += s[i++], ++mantissaDigits;
    }
    // Digits on either side of the point count together, so ".5" and "5." pass but "." does not.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        out += s[i++];
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) out += s[i++];
        size_t expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') out += s[i++], ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    return out;
}

template <class T>
std::optional<T> parseFloating(std::string_view text) {
    auto shape = floatShape(text);
    if (!shape) return std::nullopt;
    const char* first = shape->data();
    const char* last = first + shape->size();
    T value{};
    auto res = std::from_chars(first, last, value);
    if (res.ec == std::errc::result_out_of_range) {
        // Tell an underflow (reads as zero) from an overflow (refused) by reading wider.
        long double wide{};
        auto wres = std::from_chars(first, last, wide);
        if (wres.ec != std::errc() || std::fabs(wide) >= 1) return std::nullopt;
        // The sign survives an underflow: as a float, "-1e-50" gives negative zero, while "1e50"
        // was refused above.
        return (*shape)[0] == '-' ? -T(0) : T(0);
    }
    if (res.ec != std::errc() || res.ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}
}  // namespace

std::optional<int32_t> NumberText::parseInt32(std::string_view text) { return parseInteger<int32_t>(text); }
std::optional<int64_t> NumberText::parseInt64(std::string_view text) { return parseInteger<int64_t>(text); }
std::optional<float> NumberText::parseFloat(std::string_view text) { return parseFloating<float>(text); }
std::optional<double> NumberText::parseDouble(std::string_view text) { return parseFloating<double>(text); }

}  // namespace Engine
