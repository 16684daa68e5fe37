/*
 * Turns typed values into text under a culture, either singly with a format string or as
 * placeholders inside a larger pattern. Numbers first become a Decimal, a string of decimal digits
 * with a movable point, so rounding, scaling and grouping work on digits rather than on binary
 * fractions. A short letter-plus-precision format goes to the standard formatter, and other
 * formats go to the custom one, which scans its pattern twice: once to measure, once to write.
 * Dates and time spans branch off before any of this. Malformed placeholders are logged and copied
 * to the output unchanged.
 */
#include "Engine/Time/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Time/DateTimeText.h"

namespace Engine {

namespace {

// value = 0.d1d2d3... x 10^point, digits without leading or trailing zeros (empty for zero).
struct Decimal {
    // For example, 123.45 is digits "12345" with point 3, and 0.00123 is digits "123" with point
    // -2.
    bool negative = false;
    std::string digits;
    int point = 0;

    bool isZero() const { return digits.empty(); }

    // Restores the form described above after an edit. Trailing zeros can simply go, but each
    // leading zero removed must also lower the point, or the value would grow tenfold. Zero gets
    // point 0, so it has a single representation.
    void trim() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0') ++lead;
        digits.erase(0, lead);
        point -= static_cast<int>(lead);
        if (digits.empty()) point = 0;
    }

    // Keeps `fraction` digits after the point, halves away from zero.
    void roundToFraction(int fraction) {
        // Number of leading digits that survive. For 1.235 at two places it is 1 + 2 = 3; the next
        // digit is 5, so "123" becomes "124".
        long keep = static_cast<long>(point) + fraction;
        if (keep >= static_cast<long>(digits.size())) return;
        // The first digit lies more than one place below the last kept one, so the value is under
        // half a unit and becomes zero, as 0.04 does at no places.
        if (keep < 0) {
            digits.clear();
            point = 0;
            return;
        }
        bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            long i = keep - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
            // The carry ran past the front: 9.99 at one place turns "99" into "00", then "100"
            // with point 2, which is 10. With nothing kept this also takes 0.6 to 1.
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[static_cast<size_t>(i)];
            }
        }
        trim();
    }

    // Keeps `count` significant digits.
    void roundToSignificant(int count) { roundToFraction(count - point); }

    // Empty for values below 1; callers that want a "0" add it themselves. Zeros dropped by trim()
    // are put back, so digits "12" with point 4 give "1200".
    std::string integerDigits() const {
        if (point <= 0) return {};
        std::string out = digits.substr(0, std::min<size_t>(digits.size(), static_cast<size_t>(point)));
        out.append(static_cast<size_t>(point) - out.size(), '0');
        return out;
    }

    std::string fractionDigits(int count) const {
        std::string out;
        for (int i = 0; i < count; ++i) {
            // A negative index means zeros between the point and the first digit: digits "5" with
            // point -2 give "005" for three places.
            long index = static_cast<long>(point) + i;
            out += index >= 0 && index < static_cast<long>(digits.size()) ? digits[static_cast<size_t>(index)] : '0';
        }
        return out;
    }
};

Decimal fromUnsigned(uint64_t v, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(v);
    d.point = static_cast<int>(d.digits.size());
    d.trim();
    return d;
}

Decimal fromSigned(int64_t v) {
    // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude does
    // not fit the signed type.
    uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return fromUnsigned(magnitude, v < 0);
}

Decimal fromFloating(double v, int precision) {
    Decimal d;
    d.negative = std::signbit(v);
    char buf[64];
    // Rounding to the given number of significant digits hides binary noise: 0.1f widened to
    // double is slightly more than 0.1, yet seven digits leave just "1" after trimming.
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(v));
    // "d.ddde+XX"
    char* e = nullptr;
    for (char* p = buf; *p; ++p)
        if (*p == 'e') e = p;
    // Infinities and NaN print without an exponent. formatValue() answers those before a Decimal
    // is built.
    if (!e) return d;
    for (char* p = buf; p < e; ++p)
        if (*p >= '0' && *p <= '9') d.digits += *p;
    d.point = std::atoi(e + 1) + 1;
    d.trim();
    return d;
}

bool isFloating(const FormatArg::Value& v) {
    return std::holds_alternative<float>(v) || std::holds_alternative<double>(v);
}

// Returns false for values that are not numbers. The precision is the default for "G"; 0 for
// integers tells general() to keep every digit.
bool toDecimal(const FormatArg::Value& v, Decimal& out, int& precision) {
    if (auto p = std::get_if<int64_t>(&v)) out = fromSigned(*p), precision = 0;
    else if (auto p = std::get_if<uint64_t>(&v)) out = fromUnsigned(*p, false), precision = 0;
    else if (auto p = std::get_if<float>(&v)) out = fromFloating(*p, 7), precision = 7;
    else if (auto p = std::get_if<double>(&v)) out = fromFloating(*p, 15), precision = 15;
    else return false;
    return true;
}

std::string grouped(const std::string& digits, const Culture& culture) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        out += digits[i];
        size_t left = digits.size() - i - 1;
        // A separator follows a digit when a multiple of three digits remains, so "1234567" is
        // split after 1 and after 4.
        if (left && left % 3 == 0) out += culture.groupSeparator;
    }
    return out;
}

std::string fixed(Decimal d, int decimals, bool groups, const Culture& culture) {
    d.roundToFraction(decimals);
    std::string integer = d.integerDigits();
    if (integer.empty()) integer = "0";
    // The sign is decided after rounding, so -0.001 at two places gives "0.00" without a minus.
    std::string out = d.negative && !d.isZero() ? "-" : "";
    out += groups ? grouped(integer, culture) : integer;
    if (decimals > 0) out += culture.decimalSeparator + d.fractionDigits(decimals);
    return out;
}

std::string exponent(int value, int minDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
    return std::string(value < 0 ? "-" : "+") + digits;
}

std::string general(Decimal d, int precision, const Culture& culture) {
    if (precision > 0) d.roundToSignificant(precision);
    if (d.isZero()) return "0";
    std::string sign = d.negative ? "-" : "";
    int exp = d.point - 1;
    // The exponent is taken after rounding. With precision 3, 1234567 has exponent 6 and gives
    // "1.23E+06"; 0.0001 has exponent -4 and stays plain, while 0.00001 becomes "1E-05". Precision
    // 0 keeps the plain form at any size.
    if (precision > 0 && (exp >= precision || exp < -4)) {
        std::string out = sign + d.digits.substr(0, 1);
        if (d.digits.size() > 1) out += culture.decimalSeparator + d.digits.substr(1);
        return out + "E" + exponent(exp, 2);
    }
    std::string integer = d.integerDigits();
    if (integer.empty()) integer = "0";
    int fraction = static_cast<int>(d.digits.size()) - d.point;
    return sign + integer + (fraction > 0 ? culture.decimalSeparator + d.fractionDigits(fraction) : "");
}

// Accepts one letter with at most two digits, such as "N2". A precision of -1 means none was
// written, which the formatter must tell apart from an explicit 0.
bool parseStandard(std::string_view fmt, char& letter, int& precision) {
    if (fmt.empty() || fmt.size() > 3 || !std::isalpha(static_cast<unsigned char>(fmt[0]))) return false;
    precision = -1;
    if (fmt.size() > 1) {
        int p = 0;
        for (char c : fmt.substr(1)) {
            if (c < '0' || c > '9') return false;
            p = p * 10 + (c - '0');
        }
        precision = p;
    }
    letter = fmt[0];
    return true;
}

// Standard numeric formats; false when the letter is not one of them.
bool formatStandard(const FormatArg::Value& v, char letter, int precision, std::string& out, const Culture& culture) {
    Decimal d;
    int defaultPrecision = 0;
    if (!toDecimal(v, d, defaultPrecision)) return false;
    bool integral = !isFloating(v);
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'D': {
            if (!integral) return false;
            std::string digits = d.integerDigits();
            if (digits.empty()) digits = "0";
            while (static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
            out = (d.negative ? "-" : "") + digits;
            return true;
        }
        case 'N': out = fixed(d, precision < 0 ? 2 : precision, true, culture); return true;
        case 'F': out = fixed(d, precision < 0 ? 2 : precision, false, culture); return true;
        case 'P':
            // Multiplies by 100 by moving the point: 0.256 becomes 25.6 and prints as "25.60 %".
            // Zero is left alone to keep its point at 0.
            if (!d.isZero()) d.point += 2;
            out = fixed(d, precision < 0 ? 2 : precision, true, culture) + " %";
            return true;
        case 'G': out = general(d, precision > 0 ? precision : defaultPrecision, culture); return true;
        case 'R': {
            // Without a precision argument std::to_chars writes the shortest text that reads back
            // to the same value. Integers have no such issue and are written in full.
            char buf[64];
            std::to_chars_result r{};
            if (auto p = std::get_if<float>(&v)) r = std::to_chars(buf, buf + sizeof buf, *p);
            else if (auto p = std::get_if<double>(&v)) r = std::to_chars(buf, buf + sizeof buf, *p);
            else {
                out = general(d, 0, culture);
                return true;
            }
            out.assign(buf, r.ptr);
            return true;
        }
        case 'E': {
            int decimals = precision < 0 ? 6 : precision;
            // One digit stands before the point, hence the extra one: 1234.5 with "E2" keeps "123"
            // and gives "1.23E+003". Trimming may have shortened the digits, so they are padded
            // again below.
            d.roundToSignificant(decimals + 1);
            std::string digits = d.isZero() ? "0" : d.digits;
            digits.resize(static_cast<size_t>(decimals) + 1, '0');
            out = (d.negative && !d.isZero() ? "-" : "") + digits.substr(0, 1);
            if (decimals) out += culture.decimalSeparator + digits.substr(1);
            out += std::string(1, letter) + exponent(d.isZero() ? 0 : d.point - 1, 3);
            return true;
        }
        case 'X': {
            if (!integral) return false;
            // Negative values show their two's complement over 64 bits, so -1 gives sixteen F
            // digits.
            uint64_t bits = std::holds_alternative<int64_t>(v) ? static_cast<uint64_t>(std::get<int64_t>(v)) : std::get<uint64_t>(v);
            char buf[32];
            std::snprintf(buf, sizeof buf, letter == 'x' ? "%llx" : "%llX", static_cast<unsigned long long>(bits));
            out = buf;
            while (static_cast<int>(out.size()) < precision) out.insert(out.begin(), '0');
            return true;
        }
        default: return false;
    }
}

// Splits a custom pattern into its ";" sections, honouring quotes and escapes.
std::vector<std::string_view> sections(std::string_view fmt) {
    std::vector<std::string_view> out;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            // Steps over the escaped character, so that an escaped ";" or quote has no effect on
            // the split.
            ++i;
        } else if (c == ';') {
            out.push_back(fmt.substr(start, i - start));
            start = i + 1;
        }
    }
    // The remainder is added even when empty, so the result has at least one section and parts[0]
    // is valid.
    out.push_back(fmt.substr(start));
    return out;
}

std::string formatCustom(const FormatArg::Value& v, std::string_view fmt, const Culture& culture) {
    Decimal d;
    int precision = 0;
    if (!toDecimal(v, d, precision)) return {};
    auto parts = sections(fmt);
    std::string_view section = parts[0];
    bool ownSign = false;
    // The second section serves negative values and supplies its own sign: -5 with "0;(0)" gives
    // "(5)". An empty section falls back to the first, so "0;;none" still writes -5 with a minus.
    if (d.negative && !d.isZero() && parts.size() >= 2 && !parts[1].empty()) {
        section = parts[1];
        ownSign = true;
    } else if (d.isZero() && parts.size() >= 3 && !parts[2].empty()) {
        section = parts[2];
    }

    // First pass: placeholders, grouping, scaling.
    int intPlaceholders = 0, firstZero = -1, fracPlaceholders = 0, lastFracZero = -1, scaleCommas = 0, percent = 0;
    bool inFraction = false, groups = false, pendingComma = false;
    // Quotes and escapes are skipped by the same rules as in the writing pass; if the two
    // differed, the placeholder counts would no longer match what is written.
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\'' || c == '"') {
            size_t end = section.find(c, i + 1);
            i = end == std::string_view::npos ? section.size() : end;
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '0' || c == '#') {
            if (inFraction) {
                if (c == '0') lastFracZero = fracPlaceholders;
                ++fracPlaceholders;
            } else {
                if (c == '0' && firstZero < 0) firstZero = intPlaceholders;
                // A comma's meaning depends on what follows. Another integer placeholder makes it
                // a grouping mark, as in "#,##0"; otherwise it scales by a thousand, so "0,,"
                // shows 12345678 as "12".
                if (pendingComma) groups = true;
                pendingComma = false;
                scaleCommas = 0;
                ++intPlaceholders;
            }
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else if (c == ',' && !inFraction && intPlaceholders > 0) {
            pendingComma = true;
            ++scaleCommas;
        } else if (c == '%') {
            ++percent;
        }
    }
    if (!pendingComma) scaleCommas = 0;
    // Scaling must come before the rounding below, since it changes which digits fall behind the
    // point.
    if (!d.isZero()) d.point += 2 * percent - 3 * scaleCommas;

    // Digits are compulsory from the first "0" leftwards of the point and up to the last "0" after
    // it: "#00#" needs three integer digits, and "0.0#" needs one fraction digit and allows two.
    int minInt = firstZero < 0 ? 0 : intPlaceholders - firstZero;
    int minFrac = lastFracZero + 1;
    d.roundToFraction(fracPlaceholders);
    std::string integer = d.integerDigits();
    while (static_cast<int>(integer.size()) < minInt) integer.insert(integer.begin(), '0');
    std::string fraction = d.fractionDigits(fracPlaceholders);
    while (static_cast<int>(fraction.size()) > minFrac && fraction.back() == '0') fraction.pop_back();

    std::string out = d.negative && !d.isZero() && !ownSign ? "-" : "";
    // Writes one integer digit and, if grouping is on, its separator. The position is counted from
    // the right end of the number, so literals between placeholders do not disturb it.
    auto emitInt = [&](size_t idx) {
        out += integer[idx];
        size_t left = integer.size() - idx - 1;
        if (groups && left && left % 3 == 0) out += culture.groupSeparator;
    };
    int intSeen = 0, fracSeen = 0;
    bool integerDone = intPlaceholders == 0 && integer.empty();
    inFraction = false;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\'' || c == '"') {
            size_t end = section.find(c, i + 1);
            if (end == std::string_view::npos) end = section.size();
            out.append(section.substr(i + 1, end - i - 1));
            i = end;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < section.size()) out += section[++i];
            continue;
        }
        if ((c == '0' || c == '#') && !inFraction) {
            // A number longer than its placeholders puts the surplus before the first one: 1234
            // with "0-0" writes "12", then "3", "-" and "4", giving "123-4".
            int extra = static_cast<int>(integer.size()) - intPlaceholders;
            if (intSeen == 0)
                for (int k = 0; k < extra; ++k) emitInt(static_cast<size_t>(k));
            // Aligns digits with the rightmost placeholders. For 5 with "###" the index runs -2,
            // -1, 0, so only the last placeholder writes.
            int j = intSeen - (intPlaceholders - static_cast<int>(integer.size()));
            if (j >= 0) emitInt(static_cast<size_t>(j));
            ++intSeen;
            integerDone = intSeen == intPlaceholders;
        } else if ((c == '0' || c == '#') && inFraction) {
            if (fracSeen < static_cast<int>(fraction.size())) out += fraction[static_cast<size_t>(fracSeen)];
            ++fracSeen;
        } else if (c == '.') {
            if (inFraction) continue;
            inFraction = true;
            // Reached when the pattern starts its fraction without an integer placeholder: 12.5
            // with ".00" still gives "12.50".
            if (!integerDone) {
                for (size_t k = 0; k < integer.size(); ++k) emitInt(k);
                integerDone = true;
            }
            // The separator depends on the digits left after optional zeros were dropped, so 3
            // with "0.##" gives "3" and no dangling point.
            if (!fraction.empty()) out += culture.decimalSeparator;
        } else if (c == ',') {
            continue;
        } else {
            out += c;
        }
    }
    if (!integerDone && !inFraction)
        for (size_t k = 0; k < integer.size(); ++k) emitInt(k);
    return out;
}

std::string formatSpan(TimeSpan span, std::string_view fmt) {
    if (fmt.empty() || fmt == "c" || fmt == "g" || fmt == "G" || fmt == "t" || fmt == "T") return span.toString();
    TimeSpan magnitude = span.duration();
    std::string out;
    auto padded = [&](int64_t v, int width) {
        std::string digits = std::to_string(v);
        while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), '0');
        out += digits;
    };
    for (size_t i = 0; i < fmt.size();) {
        char c = fmt[i];
        // A run of one letter is a single field whose length is the requested width. Days are
        // padded to the full run, while hours, minutes and seconds use at most two digits.
        size_t n = 1;
        while (i + n < fmt.size() && fmt[i + n] == c) ++n;
        int w = static_cast<int>(n);
        switch (c) {
            case 'd': padded(magnitude.days(), w); break;
            case 'h': padded(magnitude.hours(), w >= 2 ? 2 : 1); break;
            case 'm': padded(magnitude.minutes(), w >= 2 ? 2 : 1); break;
            case 's': padded(magnitude.seconds(), w >= 2 ? 2 : 1); break;
            case 'f':
            case 'F': {
                int width = w > 7 ? 7 : w;
                int64_t part = magnitude.ticks() % TimeSpan::kTicksPerSecond;
                // Drops unwanted low digits without rounding: 5000000 ticks with "ff" is divided
                // five times to 50. The padding then restores leading zeros, and "F" removes
                // trailing ones, leaving "5".
                for (int k = width; k < 7; ++k) part /= 10;
                std::string digits = std::to_string(part);
                while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), '0');
                if (c == 'F')
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                out += digits;
                break;
            }
            case '\'':
            case '"': {
                size_t end = fmt.find(c, i + 1);
                if (end == std::string_view::npos) end = fmt.size();
                out.append(fmt.substr(i + 1, end - i - 1));
                // Quotes and escapes move the index themselves and continue, because the shared
                // step at the end of the loop would advance by the run length instead.
                i = end + 1;
                continue;
            }
            case '\\':
                if (i + 1 < fmt.size()) out += fmt[i + 1];
                i += 2;
                continue;
            default: out.append(n, c); break;
        }
        i += n;
    }
    return out;
}

}  // namespace

// The order of the tests matters: texts, booleans, dates, spans and non-finite numbers are
// answered first, so only finite numbers reach the numeric formatters. Texts and booleans ignore
// the format.
std::string TextFormat::formatValue(const FormatArg& arg, std::string_view fmt, const Culture& culture) {
    const auto& v = arg.value();
    if (std::holds_alternative<std::monostate>(v)) return {};
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto b = std::get_if<bool>(&v)) return *b ? "True" : "False";
    if (auto t = std::get_if<DateTime>(&v)) return DateTimeText::format(*t, fmt);
    if (auto t = std::get_if<TimeSpan>(&v)) return formatSpan(*t, fmt);
    if (auto f = std::get_if<float>(&v); f && !std::isfinite(*f)) return std::isnan(*f) ? "NaN" : (*f < 0 ? "-Infinity" : "Infinity");
    if (auto f = std::get_if<double>(&v); f && !std::isfinite(*f)) return std::isnan(*f) ? "NaN" : (*f < 0 ? "-Infinity" : "Infinity");
    if (fmt.empty()) fmt = "G";
    char letter;
    int precision;
    std::string out;
    if (parseStandard(fmt, letter, precision)) {
        if (formatStandard(v, letter, precision, out, culture)) return out;
        // "D" and "X" on a floating value are logged and written as "G". Another letter the
        // standard formatter refuses falls through and is treated as a custom pattern.
        if (std::toupper(static_cast<unsigned char>(letter)) == 'D' || std::toupper(static_cast<unsigned char>(letter)) == 'X') {
            Log::error("format: \"" + std::string(fmt) + "\" needs an integer");
            formatStandard(v, 'G', -1, out, culture);
            return out;
        }
    }
    return formatCustom(v, fmt, culture);
}

// Replaces each {index[,width][:format]} with its argument and turns doubled braces into single
// ones. For instance, "{0,8:N2}" formats argument 0 with "N2" and pads it to eight characters.
std::string TextFormat::format(std::string_view pattern, std::span<const FormatArg> args, const Culture& culture) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
            else Log::error("format: lone '}' in \"" + std::string(pattern) + "\"");
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The first closing brace ends the placeholder, so its format part cannot contain one.
        size_t close = pattern.find('}', i + 1);
        std::string_view item = close == std::string_view::npos ? pattern.substr(i) : pattern.substr(i, close - i + 1);
        bool ok = close != std::string_view::npos;
        size_t p = i + 1;
        size_t index = 0;
        size_t digits = 0;
        // The digit limit keeps the index from overflowing. A seventh digit is left unread and
        // makes the placeholder fail the end check below.
        while (ok && p < close && pattern[p] >= '0' && pattern[p] <= '9' && digits < 6) {
            index = index * 10 + static_cast<size_t>(pattern[p++] - '0');
            ++digits;
        }
        ok = ok && digits > 0;
        while (ok && p < close && pattern[p] == ' ') ++p;
        int align = 0;
        if (ok && p < close && pattern[p] == ',') {
            ++p;
            while (p < close && pattern[p] == ' ') ++p;
            bool left = p < close && pattern[p] == '-';
            if (left) ++p;
            size_t alignDigits = 0;
            while (p < close && pattern[p] >= '0' && pattern[p] <= '9' && alignDigits < 4) {
                align = align * 10 + (pattern[p++] - '0');
                ++alignDigits;
            }
            ok = alignDigits > 0;
            // A negative width means the text is left-aligned; the sign is carried in align until
            // the padding step.
            if (left) align = -align;
            while (p < close && pattern[p] == ' ') ++p;
        }
        std::string_view fmt;
        if (ok && p < close && pattern[p] == ':') fmt = pattern.substr(p + 1, close - p - 1);
        else ok = ok && p == close;
        if (ok && index >= args.size()) {
            Log::error("format: \"" + std::string(pattern) + "\" has no argument " + std::to_string(index));
            ok = false;
        } else if (!ok) {
            Log::error("format: bad placeholder " + std::string(item) + " in \"" + std::string(pattern) + "\"");
        }
        if (!ok) {
            out.append(item);
            // Moves to the last character of the copied item, as the loop adds one more. An
            // unclosed placeholder takes the rest of the pattern.
            i += item.size() - 1;
            continue;
        }
        std::string text = formatValue(args[index], fmt, culture);
        size_t width = static_cast<size_t>(align < 0 ? -align : align);
        if (text.size() < width) {
            // Positive widths pad on the left, so "ab" with width 5 gets three blanks in front.
            // Longer text is not cut.
            if (align > 0) text.insert(0, width - text.size(), ' ');
            else text.append(width - text.size(), ' ');
        }
        out += text;
        i = close;
    }
    return out;
}

}  // namespace Engine
