/*
 * Checks that type and enum names can be read as text, with or without namespaces, and that enum
 * members are listed by value and parsed back from their names.
 */
#include <gtest/gtest.h>

#include "Engine/Core/TypeInfo.h"

namespace Sample {
// The values have gaps, so list position and number differ: Blue is 7 but sits at index 2.
enum class eColor { Red = 0, Green = 2, Blue = 7 };
struct Widget {};
}  // namespace Sample
// Starts below zero to cover negative enumerators.
enum eLoose { First = -3, Second = 40 };

TEST(TypeInfo, TypeNamesIncludeNamespaces) {
    EXPECT_EQ(Engine::typeName<Sample::Widget>(), "Sample::Widget");
    EXPECT_EQ(Engine::shortTypeName<Sample::Widget>(), "Widget");
    EXPECT_EQ(Engine::typeName<int>(), "int");
}

TEST(TypeInfo, EnumMembersAscendingWithNames) {
    auto values = Engine::enumValues<Sample::eColor>();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], Sample::eColor::Red);
    EXPECT_EQ(values[2], Sample::eColor::Blue);
    EXPECT_EQ(Engine::enumName(Sample::eColor::Green), "Green");
    EXPECT_EQ(Engine::enumName(static_cast<Sample::eColor>(3)), "");
    EXPECT_EQ(Engine::enumNames<eLoose>(), (std::vector<std::string>{"First", "Second"}));
    Sample::eColor c{};
    EXPECT_TRUE(Engine::enumParse("Blue", c));
    EXPECT_EQ(c, Sample::eColor::Blue);
    EXPECT_FALSE(Engine::enumParse("Pink", c));
}
