/*
 * Checks conversion between text and dates, numbers and composite format strings, mostly through
 * tables of inputs with their expected results. Parsers report bad input as an empty result, so
 * the loops test for a value before reading it. The formatter never fails outright in these cases:
 * it keeps a placeholder it can't fill and logs an error, which a log capture counts. Only the ISO
 * 8601 round trip needs the clock fixture, because local times are written with the zone's offset.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/NumberText.h"
#include "Engine/Time/TextFormat.h"
#include "tests/Engine/Time/ClockFixture.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DateTimeText;

// Dereferences the result unchecked, so only real dates may be passed.
DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0, DateTimeKind k = DateTimeKind::Unspecified) {
    return *DateTime::fromParts(y, mo, d, h, mi, s, ms, k);
}

// The month comes first and each field is padded, so 7 March is 03/07. Reading the text back gives
// a value without a kind, since the form has no place for a zone.
TEST(DateTimeText, InvariantFormBothWays) {
    struct Case {
        const char* text;
        DateTime value;
    };
    for (const auto& c : {Case{"03/07/2025 18:05:09", at(2025, 3, 7, 18, 5, 9)}, Case{"01/01/0001 00:00:00", DateTime()},
                          Case{"12/31/9999 23:59:59", at(9999, 12, 31, 23, 59, 59)},
                          Case{"02/29/2024 00:00:00", at(2024, 2, 29)}, Case{"11/30/1999 07:00:01", at(1999, 11, 30, 7, 0, 1)}}) {
        EXPECT_EQ(DateTimeText::toInvariant(c.value), c.text);
        auto back = DateTimeText::parseInvariant(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(*back, c.value) << c.text;
        EXPECT_EQ(back->kind(), DateTimeKind::Unspecified);
    }
    // Sub-second parts are not part of the invariant form.
    EXPECT_EQ(DateTimeText::toInvariant(at(2025, 3, 7, 18, 5, 9, 999)), "03/07/2025 18:05:09");
}

TEST(DateTimeText, InvariantReaderAcceptsTheOtherInvariantShapes) {
    struct Case {
        const char* text;
        DateTime value;
    };
    // Covers 12-hour times, ISO dates, outer spaces and short years. 12:00 AM is hour 0, and
    // two-digit years fall into different centuries: 25 gives 2025 but 95 gives 1995.
    for (const auto& c : {Case{"3/7/2025 6:05:09 PM", at(2025, 3, 7, 18, 5, 9)}, Case{"3/7/2025 12:00 AM", at(2025, 3, 7)},
                          Case{" 2025-03-07 ", at(2025, 3, 7)}, Case{"2025-03-07T18:05:09.5", at(2025, 3, 7, 18, 5, 9, 500)},
                          Case{"3/7/25", at(2025, 3, 7)}, Case{"3/7/95 1:02", at(1995, 3, 7, 1, 2)}}) {
        auto back = DateTimeText::parseInvariant(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(*back, c.value) << c.text;
    }
    // 13/01/2025 fails because the reader does not fall back to day-first order. An hour of 13 is
    // refused beside PM, and text left over after a complete date makes the whole input invalid.
    for (const char* bad : {"", " ", "abc", "13/01/2025 00:00:00", "02/30/2025", "03/07/2025 24:00:00", "03/07/2025 18:60",
                            "03/07/2025 18:05:09 extra", "2025-03-07 13:00 PM", "07.03.2025x", "03/07/20250"})
        EXPECT_FALSE(DateTimeText::parseInvariant(bad)) << bad;
}

TEST(DateTimeText, ExactPatterns) {
    // The exact reader takes no shortcuts: digit counts and separators must match the pattern, and
    // outer spaces are not trimmed. An empty result compares unequal to the date, so a failed
    // parse fails the check.
    EXPECT_EQ(DateTimeText::parseExact("2025-03-07", "yyyy-MM-dd"), at(2025, 3, 7));
    for (const char* bad : {"2025-3-7", "2025-03-07 ", "25-03-07", "2025/03/07", "2025-02-30", ""})
        EXPECT_FALSE(DateTimeText::parseExact(bad, "yyyy-MM-dd")) << bad;
    EXPECT_EQ(DateTimeText::parseExact("07.03.2025 06:05 PM", "dd.MM.yyyy hh:mm tt"), at(2025, 3, 7, 18, 5));
    EXPECT_EQ(DateTimeText::format(at(2025, 3, 7, 18, 5, 9, 120), "yyyy.MM.dd HH:mm:ss.fff (ddd, MMM)"),
              "2025.03.07 18:05:09.120 (Fri, Mar)");
    // Single letters write no leading zero, and quoted text is copied as it stands, so the letters
    // of the word "at" are not read as pattern letters.
    EXPECT_EQ(DateTimeText::format(at(2025, 3, 7, 8, 5, 9), "h:mm tt 'at' d/M"), "8:05 AM at 7/3");
}

// The suffix carries the kind: none for unspecified, Z for UTC and an offset for local. The +09:00
// text therefore depends on the fixture's zone. A foreign offset is converted, so 10:05:09+01:00
// is 09:05:09 UTC and reads as 18:05:09 local.
TEST_F(ManualClockTest, Iso8601RoundTripByKind) {
    struct Case {
        const char* text;
        DateTime value;
    };
    for (const auto& c : {Case{"0001-01-01T00:00:00", DateTime()},
                          Case{"2025-03-07T18:05:09.1234567", at(2025, 3, 7, 18, 5, 9).addTicks(1234567)},
                          Case{"2025-03-07T18:05:09.5", at(2025, 3, 7, 18, 5, 9, 500)},
                          Case{"2025-03-07T18:05:09Z", at(2025, 3, 7, 18, 5, 9, 0, DateTimeKind::Utc)},
                          Case{"2025-03-07T18:05:09.01+09:00", at(2025, 3, 7, 18, 5, 9, 10, DateTimeKind::Local)}}) {
        EXPECT_EQ(DateTimeText::toIso8601(c.value), c.text);
        auto back = DateTimeText::parseIso8601(c.text);
        ASSERT_TRUE(back) << c.text;
        // Ticks and kind are compared separately because date equality ignores the kind and would
        // hide a lost suffix.
        EXPECT_EQ(back->ticks(), c.value.ticks()) << c.text;
        EXPECT_EQ(back->kind(), c.value.kind()) << c.text;
    }
    // Another zone is brought into local time.
    EXPECT_EQ(DateTimeText::parseIso8601("2025-03-07T10:05:09+01:00"), at(2025, 3, 7, 18, 5, 9));
    // The "o" pattern writes seven fraction digits even when they are zero, while toIso8601 drops
    // trailing zeros and an empty fraction.
    EXPECT_EQ(DateTimeText::format(at(2025, 3, 7, 18, 5, 9), "o"), "2025-03-07T18:05:09.0000000");
    // Eight fraction digits are finer than a tick, so they are refused instead of being cut to
    // seven.
    for (const char* bad : {"2025-03-07T18:05:09.12345678", "2025-03-07T18:05:09+9", "2025-13-07T00:00:00", "2025-03-07T18:05:09 "})
        EXPECT_FALSE(DateTimeText::parseIso8601(bad)) << bad;
}

TEST(NumberText, InvariantParsing) {
    struct IntCase {
        const char* text;
        std::optional<int64_t> value;
    };
    // Outer whitespace and one leading sign are allowed, but group commas, fractions, hex and a
    // trailing sign are not. A number one above the 32-bit maximum gives an empty result instead
    // of wrapping.
    for (const auto& c : {IntCase{"10", 10}, IntCase{" -3 ", -3}, IntCase{"+7", 7}, IntCase{"\t42\n", 42},
                          IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", -2147483648LL}, IntCase{"2147483648", {}},
                          IntCase{"2.5", {}}, IntCase{"1,000", {}}, IntCase{"abc", {}}, IntCase{"", {}}, IntCase{"-", {}},
                          IntCase{"1 2", {}}, IntCase{"0x10", {}}, IntCase{"5-", {}}}) {
        auto v = Engine::NumberText::parseInt32(c.text);
        EXPECT_EQ(v.has_value(), c.value.has_value()) << c.text;
        // Values are read only when both sides have one. A mismatch has already been reported by
        // the line above.
        if (v && c.value) {
            EXPECT_EQ(*v, *c.value) << c.text;
        }
    }
    // The magnitude of the minimum is one more than the largest positive value, so a parser that
    // reads the digits first and negates afterwards would overflow here.
    EXPECT_EQ(Engine::NumberText::parseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_FALSE(Engine::NumberText::parseInt64("9223372036854775808"));

    struct FloatCase {
        const char* text;
        std::optional<float> value;
    };
    // Too small and too large are treated differently: 1e-50 becomes 0, but 1e50 gives no value
    // because it exceeds the float range. The same text is accepted as a double further down.
    for (const auto& c : {FloatCase{"2.5", 2.5f}, FloatCase{" -3 ", -3.0f}, FloatCase{"10", 10.0f}, FloatCase{".5", 0.5f},
                          FloatCase{"5.", 5.0f}, FloatCase{"1e3", 1000.0f}, FloatCase{"-1.5E-2", -0.015f}, FloatCase{"1e-50", 0.0f},
                          FloatCase{"1e50", {}}, FloatCase{"abc", {}}, FloatCase{"NaN", {}}, FloatCase{"Infinity", {}},
                          FloatCase{"1,5", {}}, FloatCase{"1e", {}}, FloatCase{".", {}}, FloatCase{"", {}}}) {
        auto v = Engine::NumberText::parseFloat(c.text);
        EXPECT_EQ(v.has_value(), c.value.has_value()) << c.text;
        if (v && c.value) {
            EXPECT_EQ(*v, *c.value) << c.text;
        }
    }
    EXPECT_EQ(Engine::NumberText::parseDouble("1e50"), 1e50);
}

TEST(TextFormat, CompositeFormatsOfTheGame) {
    using Engine::TextFormat;
    // The result is held as a string by value, since the call returns it as a temporary. Comparing
    // it with the literal then compares characters, not pointers.
    struct Case {
        std::string got;
        const char* expected;
    };
    DateTime t = at(2025, 3, 7, 18, 5, 9);
    // Some rows need working out. A comma after the last digit divides by 1000, so 1234567 becomes
    // 1235. Sections split by semicolons serve positive, negative and zero, and the negative one
    // supplies its own minus. Doubled braces give one literal brace, and a negative width pads on
    // the right.
    for (const auto& c : {
             Case{TextFormat::format("{0:#,##0}", 1234567), "1,234,567"},
             Case{TextFormat::format("{0:#,##0}", 2.5), "3"},
             Case{TextFormat::format("{0:#,##0}", -2.5), "-3"},
             Case{TextFormat::format("{0:#,##0}", 0), "0"},
             Case{TextFormat::format("{0:#,##0}", -1234), "-1,234"},
             Case{TextFormat::format("{0:#,##0}", 9223372036854775807LL), "9,223,372,036,854,775,807"},
             Case{TextFormat::format("{0:D2}", 5), "05"},
             Case{TextFormat::format("{0:D2}", -5), "-05"},
             Case{TextFormat::format("{0:D2}", 123), "123"},
             Case{TextFormat::format("{0:0.0}", 0.5), "0.5"},
             Case{TextFormat::format("{0:0.0}", 0.45), "0.5"},
             Case{TextFormat::format("{0:0.0}", 3.0f), "3.0"},
             Case{TextFormat::format("{0:0.#}", 2.0), "2"},
             Case{TextFormat::format("{0:0.#}", 0.25), "0.3"},
             Case{TextFormat::format("{0:0.}", 2.5), "3"},
             Case{TextFormat::format("{0:0.00}", 1.005), "1.01"},
             Case{TextFormat::format("{0:#,##0.00}", 1234.567), "1,234.57"},
             Case{TextFormat::format("{0:N}", 1234.5), "1,234.50"},
             Case{TextFormat::format("{0:N}", 1234567), "1,234,567.00"},
             Case{TextFormat::format("{0:N0}", 1234.5), "1,235"},
             Case{TextFormat::format("{0:N2}", -0.001), "0.00"},
             Case{TextFormat::format("{0:F1}", 1.25), "1.3"},
             Case{TextFormat::format("{0:00}", 7), "07"},
             Case{TextFormat::format("{0:#}", 0), ""},
             Case{TextFormat::format("{0:0%}", 0.25), "25%"},
             Case{TextFormat::format("{0:0,}", 1234567), "1235"},
             Case{TextFormat::format("{0:+0;-0;zero}", -4), "-4"},
             Case{TextFormat::format("{0:+0;-0;zero}", 0), "zero"},
             Case{TextFormat::format("{0:X}", 255), "FF"},
             Case{TextFormat::format("{0}", 0.1f), "0.1"},
             Case{TextFormat::format("{0}", 1.0 / 3), "0.333333333333333"},
             Case{TextFormat::format("{0}", 1e20), "1E+20"},
             Case{TextFormat::format("{0}", 0.00001), "1E-05"},
             Case{TextFormat::format("{0}", 0.0001), "0.0001"},
             Case{TextFormat::format("{0:P}", 0.0), "0.00 %"},
             Case{TextFormat::format("{0:P1}", 0.125), "12.5 %"},
             Case{TextFormat::format("{0:#,##0' pts'}", 1234.5), "1,235 pts"},
             Case{TextFormat::format("{0:(###) ###-####}", 1234567890LL), "(123) 456-7890"},
             Case{TextFormat::format("{0:#.##}", 0.005), ".01"},
             Case{TextFormat::format("{0:E2}", -1234.5678), "-1.23E+003"},
             Case{TextFormat::format("{0}", -17), "-17"},
             Case{TextFormat::format("{0}", true), "True"},
             Case{TextFormat::format("{0}{1}", 'x', std::string("y")), "xy"},
             Case{TextFormat::format("{0} / {1} {0}", 3, "낚시"), "3 / 낚시 3"},
             Case{TextFormat::format("{{{0}}}", 1), "{1}"},
             Case{TextFormat::format("[{0,5}][{1,-4}]", 42, "ab"), "[   42][ab  ]"},
             Case{TextFormat::format("{0}", t), "03/07/2025 18:05:09"},
             Case{TextFormat::format("{0:yyyy-MM-dd}", t), "2025-03-07"},
             Case{TextFormat::format("{0:mm\\:ss}", Engine::TimeSpan(0, 1, 2, 3)), "02:03"},
             Case{TextFormat::format("{0}", Engine::TimeSpan(0, 1, 2, 3)), "01:02:03"},
         })
        EXPECT_EQ(c.got, c.expected);
}

TEST(TextFormat, BadPlaceholdersAreLoggedAndKept) {
    // Must exist before the format calls so that it sees their errors.
    Engine::LogCapture capture;
    EXPECT_EQ(Engine::TextFormat::format("{1} and {0}", 5), "{1} and 5");
    EXPECT_EQ(Engine::TextFormat::format("{x} {0", 5), "{x} {0");
    // One error comes from {1}, which has no argument, and two from the second string: {x} is not
    // an index and {0 is never closed.
    EXPECT_EQ(capture.count(Engine::LogType::Error), 3);
    // A specifier that doesn't suit the argument falls back to the plain text of the number. The
    // error count is taken before this call, so it is not part of the three.
    EXPECT_EQ(Engine::TextFormat::format("{0:D2}", 2.5), "2.5");  // D needs an integer
}

}  // namespace
