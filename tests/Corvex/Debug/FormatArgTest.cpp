#include <gtest/gtest.h>

#include "Corvex/Debug/FormatArg.h"

namespace {

enum class eFruit { Apple = 1, Pear = 2 };

struct Named {
    std::string toString() const { return "named"; }
};

TEST(FormatArg, CompositeTexts) {
    struct Case {
        std::string expected;
        std::string actual;
    };
    const Case cases[] = {
        {"1,234,567", Corvex::format("{0:#,##0}", 1234567)},
        {"3", Corvex::format("{0:#,##0}", 2.5)},
        {"-3", Corvex::format("{0:#,##0}", -2.5)},
        {"0", Corvex::format("{0:#,##0}", 0)},
        {"05", Corvex::format("{0:D2}", 5)},
        {"-05", Corvex::format("{0:D2}", -5)},
        {"0.5", Corvex::format("{0:0.0}", 0.5f)},
        {"1.3", Corvex::format("{0:0.#}", 1.25)},
        {"2", Corvex::format("{0:0.#}", 2.0)},
        {"1,234.50", Corvex::format("{0:N}", 1234.5)},
        {"1,235", Corvex::format("{0:N0}", 1234.5)},
        {"0.10", Corvex::format("{0:F2}", 0.1)},
        {"x%", Corvex::format("{0:0}%", "x")},
        {"a b a", Corvex::format("{0} {1} {0}", 'a', "b")},
        {"{0} {x}", Corvex::format("{{0}} {x}", 1)},
        {"[{3}]", Corvex::format("[{3}]", 1)},
        {"   7|7   ", Corvex::format("{0,4}|{0,-4}", 7)},
        {"Pear 7", Corvex::format("{0} {1}", eFruit::Pear, static_cast<eFruit>(7))},
        {"True named 0.1", Corvex::format("{0} {1} {2}", true, Named{}, 0.1f)},
        {"18,446,744,073,709,551,615", Corvex::format("{0:#,##0}", 18446744073709551615ULL)},
        {"-9,223,372,036,854,775,808", Corvex::format("{0:#,##0}", static_cast<long long>(INT64_MIN))},
        {"100", Corvex::format("{0:#,##0}", 99.5)},
        {"1e+20", Corvex::format("{0}", 1e20)},
        {"100,000,000,000,000,000,000", Corvex::format("{0:#,##0}", 1e20)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

}  // namespace
