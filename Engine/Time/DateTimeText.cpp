/*
 * Writes moments as text and reads them back, using patterns of repeated letters in which the
 * length of a run picks the width or form. format and parseExact walk the same pattern language,
 * one appending fields and the other consuming them through a Reader, while parseInvariant and
 * parseIso8601 read fixed layouts without a pattern. The parsers collect raw numbers first, let
 * DateTime::fromParts judge the date, and add the fraction as ticks afterwards. Text that carries
 * a numeric offset comes back as local time, so those results depend on the installed clock
 * source.
 */
#include "Engine/Time/DateTimeText.h"

#include <cctype>
#include <cstdint>

#include "Engine/Time/ClockSource.h"

namespace Engine {

namespace {
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

// Width is a minimum, so longer numbers are written whole. The sign goes before the padding and is
// not counted in it: -5 at width 2 gives "-05".
void appendNumber(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    for (int i = static_cast<int>(digits.size()); i < width; ++i) out += '0';
    out += digits;
}

// An unspecified value counts as local here, because toUniversalTime takes it so. The offset is
// looked up at the UTC moment, as the clock source expects.
int64_t offsetTicks(DateTime value) {
    if (value.kind() == DateTimeKind::Utc) return 0;
    return Clocks::source()->utcOffsetTicks(value.toUniversalTime().ticks());
}

void appendOffset(std::string& out, int64_t offset, int width) {
    out += offset < 0 ? '-' : '+';
    // The sign is already written, so hours and minutes are split from the absolute value: -3:30
    // is 210 minutes and gives "-03:30". Width 1 writes "+9", width 2 "+09", and 3 or more
    // "+09:00".
    int64_t minutes = (offset < 0 ? -offset : offset) / TimeSpan::kTicksPerMinute;
    appendNumber(out, minutes / 60, width == 1 ? 1 : 2);
    if (width >= 3) {
        out += ':';
        appendNumber(out, minutes % 60, 2);
    }
}

// An unknown letter gives an empty view, and the callers then treat it as an ordinary one-letter
// pattern.
std::string_view standardPattern(char c) {
    switch (c) {
        case 'o':
        case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'T': return "HH:mm:ss";
        case 't': return "HH:mm";
        default: return {};
    }
}

int repeatCount(std::string_view p, size_t i) {
    size_t j = i;
    while (j < p.size() && p[j] == p[i]) ++j;
    return static_cast<int>(j - i);
}

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A small cursor over the text being parsed.
struct Reader {
    std::string_view s;
    size_t pos = 0;
    bool done() const { return pos >= s.size(); }
    // Gives '\0' at the end, so callers can test for a sign or separator without asking done()
    // first.
    char peek() const { return done() ? '\0' : s[pos]; }
    bool accept(char c) {
        if (peek() != c) return false;
        ++pos;
        return true;
    }
    void skipBlanks() {
        while (!done() && isBlank(s[pos])) ++pos;
    }
    // Reads minDigits..maxDigits decimal digits.
    bool digits(int minDigits, int maxDigits, int64_t& value, int* count = nullptr) {
        int n = 0;
        value = 0;
        while (n < maxDigits && !done() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
            value = value * 10 + (s[pos] - '0');
            ++pos;
            ++n;
        }
        if (count) *count = n;
        return n >= minDigits;
    }
    // Ignores case and moves only when the whole word matches, so a caller can try another word at
    // the same place.
    bool acceptWord(std::string_view word) {
        if (s.size() - pos < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            if (std::toupper(static_cast<unsigned char>(s[pos + i])) != std::toupper(static_cast<unsigned char>(word[i])))
                return false;
        }
        pos += word.size();
        return true;
    }
};

// Fraction digits scaled to ticks (more than seven digits are cut).
int64_t fractionTicks(int64_t digitsValue, int count) {
    int64_t t = digitsValue;
    for (int i = count; i < 7; ++i) t *= 10;
    return t;
}

// "Z" or +hh[:mm]; sets offset in ticks.
bool readZone(Reader& r, bool& hasZone, int64_t& offset) {
    hasZone = false;
    offset = 0;
    if (r.accept('Z') || r.accept('z')) {
        hasZone = true;
        return true;
    }
    char sign = r.peek();
    if (sign != '+' && sign != '-') return true;
    ++r.pos;
    int64_t h = 0, m = 0;
    if (!r.digits(2, 2, h)) return false;
    if (r.accept(':')) {
        if (!r.digits(2, 2, m)) return false;
    } else {
        int n = 0;
        // The minimum of zero makes this succeed for plain "+09"; a single minute digit, as in
        // "+093", is refused by the count.
        r.digits(0, 2, m, &n);
        if (n == 1) return false;
    }
    if (h > 14 || m > 59) return false;
    hasZone = true;
    offset = (h * 60 + m) * TimeSpan::kTicksPerMinute * (sign == '-' ? -1 : 1);
    return true;
}

// A moment read with an explicit zone becomes local time, as the readers of the game expect.
DateTime withZone(DateTime wall, bool hasZone, int64_t offset) {
    if (!hasZone) return wall;
    // 12:00 with +09:00 is 03:00 UTC, which is then shown in the device's zone. Text without a
    // zone keeps its wall time and kind.
    return DateTime(wall.ticks() - offset, DateTimeKind::Utc).toLocalTime();
}

// H:mm[:ss[.fraction]] [AM|PM]
bool readTime(Reader& r, int64_t& timeTicks) {
    int64_t h = 0, m = 0, s = 0, frac = 0;
    int fracDigits = 0;
    if (!r.digits(1, 2, h) || !r.accept(':') || !r.digits(2, 2, m)) return false;
    if (r.accept(':')) {
        if (!r.digits(2, 2, s)) return false;
        if (r.accept('.')) {
            if (!r.digits(1, 7, frac, &fracDigits)) return false;
            int64_t extra;
            r.digits(0, 64, extra);
        }
    }
    // Blanks after the time are skipped only to look for AM or PM and are given back if neither
    // follows.
    size_t save = r.pos;
    r.skipBlanks();
    if (r.acceptWord("AM") || r.acceptWord("PM")) {
        // Both words have two letters, so the one just read starts two places back.
        bool pm = std::toupper(static_cast<unsigned char>(r.s[r.pos - 2])) == 'P';
        if (h < 1 || h > 12) return false;
        // The remainder turns 12 into 0 first: 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
        h = h % 12 + (pm ? 12 : 0);
    } else {
        r.pos = save;
    }
    if (h > 23 || m > 59 || s > 59) return false;
    timeTicks = h * TimeSpan::kTicksPerHour + m * TimeSpan::kTicksPerMinute + s * TimeSpan::kTicksPerSecond +
                fractionTicks(frac, fracDigits);
    return true;
}
}  // namespace

std::string DateTimeText::toInvariant(DateTime value) { return format(value, "G"); }

// Expands a one-letter standard pattern, then handles one run of equal characters per pass.
// Quotes, backslash and '%' set i themselves and continue, so the run length is not added for
// them.
std::string DateTimeText::format(DateTime value, std::string_view pattern) {
    if (pattern.empty()) pattern = "G";
    if (pattern.size() == 1) {
        std::string_view standard = standardPattern(pattern[0]);
        if (!standard.empty()) pattern = standard;
    }
    int year, month, day;
    year = value.year();
    month = value.month();
    day = value.day();
    int64_t fraction = value.ticks() % TimeSpan::kTicksPerSecond;
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        int n = repeatCount(pattern, i);
        switch (c) {
            case 'd':
                if (n <= 2) appendNumber(out, day, n);
                else {
                    std::string_view name = kDayNames[static_cast<int>(value.dayOfWeek())];
                    // Three letters give the first three characters of the English name, four or
                    // more the full name; months work the same way.
                    out += n == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'M':
                if (n <= 2) appendNumber(out, month, n);
                else {
                    std::string_view name = kMonthNames[month - 1];
                    out += n == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'y':
                if (n <= 2) appendNumber(out, year % 100, n);
                else appendNumber(out, year, n);
                break;
            case 'H': appendNumber(out, value.hour(), n >= 2 ? 2 : 1); break;
            // Maps 0 to 12, 12 to 12 and 13 to 1, since (13 + 11) % 12 + 1 = 1.
            case 'h': appendNumber(out, (value.hour() + 11) % 12 + 1, n >= 2 ? 2 : 1); break;
            case 'm': appendNumber(out, value.minute(), n >= 2 ? 2 : 1); break;
            case 's': appendNumber(out, value.second(), n >= 2 ? 2 : 1); break;
            case 'f':
            case 'F': {
                int width = n > 7 ? 7 : n;
                int64_t part = fraction;
                // Digits are cut, not rounded: a fraction of 1,234,567 ticks under "fff" is
                // divided by ten four times and gives 123. Runs longer than seven still write
                // seven digits.
                for (int k = width; k < 7; ++k) part /= 10;
                std::string digits;
                appendNumber(digits, part, width);
                // 'F' also drops trailing zeros, so 1,200,000 ticks under seven letters give "12".
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // A dropped fraction takes its decimal point with it.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': out += n == 1 ? (value.hour() < 12 ? "A" : "P") : (value.hour() < 12 ? "AM" : "PM"); break;
            case 'K':
                // An unspecified value writes nothing for 'K', whereas 'z' below always writes an
                // offset.
                if (value.kind() == DateTimeKind::Utc) out += 'Z';
                else if (value.kind() == DateTimeKind::Local) appendOffset(out, offsetTicks(value), 3);
                break;
            case 'z': appendOffset(out, offsetTicks(value), n); break;
            case '\'':
            case '"': {
                size_t end = pattern.find(c, i + 1);
                // An unclosed quote runs to the end of the pattern; i then lands past the end and
                // the loop stops.
                if (end == std::string_view::npos) end = pattern.size();
                out.append(pattern.substr(i + 1, end - i - 1));
                i = end + 1;
                continue;
            }
            case '\\':
                if (i + 1 < pattern.size()) out += pattern[i + 1];
                i += 2;
                continue;
            // Writes nothing itself, but makes the pattern two characters long: "%d" is the day
            // number, while "d" alone is the standard short date.
            case '%': i += 1; continue;
            default: out.append(static_cast<size_t>(n), c); break;
        }
        i += static_cast<size_t>(n);
    }
    return out;
}

// Walks the pattern and the text together and gives nothing at the first mismatch. Ranges are
// checked after the walk, because the hour may depend on an AM/PM mark that comes later. `kind`
// applies only when the text has no zone.
std::optional<DateTime> DateTimeText::parseExact(std::string_view text, std::string_view pattern, DateTimeKind kind) {
    if (pattern.size() == 1) {
        std::string_view standard = standardPattern(pattern[0]);
        if (!standard.empty()) pattern = standard;
    }
    Reader r{text};
    // Fields missing from the pattern keep these defaults, so "HH:mm" alone gives a time on
    // 0001-01-01.
    int64_t year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, fraction = 0;
    int pm = -1;
    bool twelveHour = false, hasZone = false;
    int64_t offset = 0;
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        int n = repeatCount(pattern, i);
        int count = 0;
        int64_t v = 0;
        switch (c) {
            case 'y':
                if (n <= 2) {
                    if (!r.digits(n, 2, v)) return std::nullopt;
                    // Two-digit years turn at 30: 29 is 2029 and 30 is 1930. parseInvariant uses
                    // the same rule.
                    year = v < 30 ? 2000 + v : 1900 + v;
                } else {
                    if (!r.digits(n, n > 4 ? n : 4, v)) return std::nullopt;
                    year = v;
                }
                break;
            case 'M':
                // Longer runs mean names, which are written by format but not read here, so a
                // pattern with "MMM" or "dddd" gives nothing.
                if (n > 2 || !r.digits(n, 2, month)) return std::nullopt;
                break;
            case 'd':
                if (n > 2 || !r.digits(n, 2, day)) return std::nullopt;
                break;
            case 'H':
            case 'h':
                if (!r.digits(n >= 2 ? 2 : 1, 2, hour)) return std::nullopt;
                twelveHour = c == 'h';
                break;
            case 'm':
                if (!r.digits(n >= 2 ? 2 : 1, 2, minute)) return std::nullopt;
                break;
            case 's':
                if (!r.digits(n >= 2 ? 2 : 1, 2, second)) return std::nullopt;
                break;
            case 'f':
            case 'F':
                // 'f' demands exactly n digits, 'F' takes from none up to n.
                if (n > 7 || !r.digits(c == 'f' ? n : 0, n, v, &count)) return std::nullopt;
                fraction = fractionTicks(v, count);
                break;
            case 't':
                if (r.acceptWord(n == 1 ? "A" : "AM")) pm = 0;
                else if (r.acceptWord(n == 1 ? "P" : "PM")) pm = 1;
                else return std::nullopt;
                break;
            case 'K':
            case 'z':
                if (!readZone(r, hasZone, offset)) return std::nullopt;
                // 'K' may match nothing, as format writes nothing for an unspecified value; 'z'
                // needs a zone.
                if (c == 'z' && !hasZone) return std::nullopt;
                break;
            case '\'':
            case '"': {
                size_t end = pattern.find(c, i + 1);
                if (end == std::string_view::npos) end = pattern.size();
                for (char lit : pattern.substr(i + 1, end - i - 1))
                    if (!r.accept(lit)) return std::nullopt;
                i = end + 1;
                continue;
            }
            case '\\':
                if (i + 1 < pattern.size() && !r.accept(pattern[i + 1])) return std::nullopt;
                i += 2;
                continue;
            case '%': i += 1; continue;
            default:
                // Every other character, blanks included, must appear in the text exactly as often
                // as in the pattern.
                for (int k = 0; k < n; ++k)
                    if (!r.accept(c)) return std::nullopt;
                break;
        }
        i += static_cast<size_t>(n);
    }
    if (!r.done()) return std::nullopt;
    if (twelveHour || pm >= 0) {
        // The range must be tested before the shift below, which would fold 0 or 13 into a valid
        // hour. Without a mark, a twelve-hour value stays as read.
        if (twelveHour && (hour < 1 || hour > 12)) return std::nullopt;
        if (pm >= 0) hour = hour % 12 + (pm ? 12 : 0);
    }
    // Bounds the 64-bit values before they are narrowed to int. Zero months and days, and days too
    // large for their month, are left to fromParts.
    if (year > 9999 || month > 12 || day > 31 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    auto date = DateTime::fromParts(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                                    static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second), 0, kind);
    if (!date) return std::nullopt;
    // fromParts goes no finer than milliseconds, so the fraction is added as ticks to keep all
    // seven digits.
    DateTime wall = date->addTicks(fraction);
    return withZone(wall, hasZone, offset);
}

// Reads month/day/year or year/month/day, with '/', '-' or '.' between the parts, then an optional
// time and zone. Blanks around the whole text are allowed.
std::optional<DateTime> DateTimeText::parseInvariant(std::string_view text) {
    Reader r{text};
    r.skipBlanks();
    int64_t a = 0, b = 0, c = 0;
    int aDigits = 0, cDigits = 0;
    if (!r.digits(1, 4, a, &aDigits)) return std::nullopt;
    char sep = r.peek();
    if (sep != '/' && sep != '-' && sep != '.') return std::nullopt;
    ++r.pos;
    // The second separator must equal the first, so "2024-03/01" is refused.
    if (!r.digits(1, 2, b) || !r.accept(sep) || !r.digits(1, 4, c, &cDigits)) return std::nullopt;
    int64_t year, month, day;
    // Three or more digits in the first number mark it as the year: "2024-3-1" is March 1, and so
    // is "3/1/2024".
    if (aDigits >= 3) {
        if (cDigits > 2) return std::nullopt;
        year = a, month = b, day = c;
    } else {
        if (cDigits == 3) return std::nullopt;
        month = a, day = b;
        year = cDigits <= 2 ? (c < 30 ? 2000 + c : 1900 + c) : c;
    }
    int64_t timeTicks = 0;
    size_t save = r.pos;
    // After 'T' a time is required; after blanks it is read only if a digit follows, and otherwise
    // the blanks are given back.
    if (r.accept('T')) {
        if (!readTime(r, timeTicks)) return std::nullopt;
    } else {
        r.skipBlanks();
        if (!r.done() && std::isdigit(static_cast<unsigned char>(r.peek()))) {
            if (!readTime(r, timeTicks)) return std::nullopt;
        } else {
            r.pos = save;
        }
    }
    bool hasZone = false;
    int64_t offset = 0;
    // No blanks are skipped before this, so a zone must touch the time or date: "12:00+09:00" is
    // read, "12:00 +09:00" is refused by the end check.
    if (!readZone(r, hasZone, offset)) return std::nullopt;
    r.skipBlanks();
    if (!r.done()) return std::nullopt;
    if (year < 1 || year > 9999) return std::nullopt;
    auto date = DateTime::fromParts(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    if (!date) return std::nullopt;
    return withZone(date->addTicks(timeTicks), hasZone, offset);
}

// With 'F', whole seconds lose the fraction and its point: "2024-03-01T12:00:00Z". The 'K' keeps
// the kind in the text, with no suffix for an unspecified value.
std::string DateTimeText::toIso8601(DateTime value) { return format(value, "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK"); }

// Stricter than parseInvariant: fixed digit counts, no blanks and no AM or PM. The time may be
// missing, and so may its seconds.
std::optional<DateTime> DateTimeText::parseIso8601(std::string_view text) {
    Reader r{text};
    int64_t year, month, day, h = 0, m = 0, s = 0, frac = 0;
    int fracDigits = 0;
    if (!r.digits(4, 4, year) || !r.accept('-') || !r.digits(2, 2, month) || !r.accept('-') || !r.digits(2, 2, day))
        return std::nullopt;
    if (r.accept('T')) {
        if (!r.digits(2, 2, h) || !r.accept(':') || !r.digits(2, 2, m)) return std::nullopt;
        if (r.accept(':')) {
            if (!r.digits(2, 2, s)) return std::nullopt;
            // An eighth fraction digit stays unread and makes the end check below fail.
            if (r.accept('.') && !r.digits(1, 7, frac, &fracDigits)) return std::nullopt;
        }
    }
    bool hasZone = false;
    int64_t offset = 0;
    // Looked at before readZone consumes it. Text ending in 'Z' stays UTC, while a numeric offset,
    // even +00:00, goes through withZone and becomes local.
    bool utc = r.peek() == 'Z';
    if (!readZone(r, hasZone, offset) || !r.done()) return std::nullopt;
    auto date = DateTime::fromParts(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                                    static_cast<int>(h), static_cast<int>(m), static_cast<int>(s), 0,
                                    utc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    if (!date) return std::nullopt;
    DateTime wall = date->addTicks(fractionTicks(frac, fracDigits));
    if (utc) return wall;
    return withZone(wall, hasZone, offset);
}

}  // namespace Engine
