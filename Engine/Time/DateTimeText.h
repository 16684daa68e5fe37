#pragma once
// Date-time texts in the invariant culture: the general "MM/dd/yyyy HH:mm:ss" form the save records use,
// exact parsing against a pattern, and ISO 8601 round-trip texts.
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Time/DateTime.h"

namespace Engine {

class DateTimeText {
public:
    // "03/07/2025 18:05:09"
    static std::string toInvariant(DateTime value);
    // The invariant reader: month/day/year ("3/7/2025", two-digit years 30..29 wrap to 1930..2029) or
    // year-month-day ("2025-03-07", "2025/3/7"), optionally followed by a blank or "T" and
    // H:mm[:ss[.fraction]] with an optional AM/PM and an optional zone ("Z", "+09:00"). Blanks around the
    // text are allowed. A text with a zone gives a local value, otherwise an unspecified one.
    static std::optional<DateTime> parseInvariant(std::string_view text);

    // Custom patterns: yyyy yy M MM MMM MMMM d dd ddd dddd H HH h hh m mm s ss f..fffffff F..FFFFFFF
    // t tt K z zz zzz, quoted literals, backslash escapes. One-letter standard patterns: o s G g d D T t u.
    static std::string format(DateTime value, std::string_view pattern);
    // Parses a text that follows the pattern exactly (numeric fields, literals, tt, K/zzz).
    static std::optional<DateTime> parseExact(std::string_view text, std::string_view pattern,
                                              DateTimeKind kind = DateTimeKind::Unspecified);

    // ISO 8601 round trip: "2025-03-07T18:05:09.1234567" with trailing fraction zeros dropped, then "Z"
    // for a UTC value, "+09:00" for a local value, nothing for an unspecified one.
    static std::string toIso8601(DateTime value);
    // Reads that form (0 to 7 fraction digits; a date alone is allowed). "Z" gives UTC; an offset is
    // converted to a local value.
    static std::optional<DateTime> parseIso8601(std::string_view text);
};

}  // namespace Engine
