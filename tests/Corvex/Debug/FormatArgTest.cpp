/*
 * Checks the text that Corvex::format and FormatArg produce for enums, booleans, objects, null
 * pointers, characters and numbers. A table pairs expected with actual text for whole format
 * strings, and single arguments are checked at the end.
 */
#include <gtest/gtest.h>

#include "Corvex/Debug/FormatArg.h"

namespace {

enum class eFruit { Apple = 1, Pear = 2 };

struct Named {
    std::string toString() const { return "named"; }
};

// Has no toString, so its text has to come from the stream operator.
struct Streamed {};
std::ostream& operator<<(std::ostream& os, const Streamed&) { return os << "streamed"; }

// What the framework adds to the engine's formatting: the text forms of the values the game logs.
TEST(FormatArg, TextFormsOfLoggedValues) {
    struct Case {
        std::string expected;
        std::string actual;
    };
    const char* nullText = nullptr;
    const int* nullPtr = nullptr;
    // An enum value without a name, 7 here, prints as its number. Halves round away from zero: 2.5
    // gives 3 and -2.5 gives -3. Doubled braces print as literal braces, and a width of -4 pads on
    // the right, so 7 takes four columns.
    const Case cases[] = {
        {"Pear 7", Corvex::format("{0} {1}", eFruit::Pear, static_cast<eFruit>(7))},
        {"True named streamed", Corvex::format("{0} {1} {2}", true, Named{}, Streamed{})},
        {"[][]", Corvex::format("[{0}][{1}]", nullText, nullPtr)},
        {"a b a", Corvex::format("{0} {1} {0}", 'a', std::string("b"))},
        {"1,234,567 05 0.5", Corvex::format("{0:#,##0} {1:D2} {2:0.0}", 1234567, 5, 0.5f)},
        {"3 -3", Corvex::format("{0:#,##0} {1:#,##0}", 2.5, -2.5)},
        {"{0} 7   |", Corvex::format("{{0}} {0,-4}|", 7LL)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
    EXPECT_EQ(Corvex::FormatArg(0.1f).text(), "0.1");
    EXPECT_EQ(Corvex::FormatArg(eFruit::Apple).text(), "Apple");
}

}  // namespace
