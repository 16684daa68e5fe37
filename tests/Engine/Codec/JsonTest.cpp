/*
 * Tests how records that list their members with the TIDECREST_JSON_FIELDS macros are written as
 * JSON and read back. Small records nest into Everything, which mixes many kinds of member, and
 * filled() gives it values that a careless conversion would change. The tests compare exact text,
 * make round trips, and feed readLenient and readStrict members that are absent, unknown, null or
 * of the wrong type. A failed read gives a result that tests false, with an error text that names
 * the path of the fault.
 */
#include "Engine/Codec/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "Engine/Time/DateTimeText.h"

namespace {

using Engine::Json::Mode;

// Written as its number, so Hard appears in the text as 1.
enum class Slot { Normal = 0, Hard = 1 };

struct FishEntry {
    int fishId = 0;
    std::optional<Engine::Vector3> pos;
    TIDECREST_JSON_FIELDS(FishEntry, fishId, pos)
};

struct Tank {
    int tableId = 0;
    std::vector<FishEntry> fishDatas;
    TIDECREST_JSON_FIELDS(Tank, tableId, fishDatas)
};

// The macro's list decides which members are written and in what order, so a new member must be
// added there and to the exact text in WritesCompactTextInDeclarationOrder. The defaults true and
// 7 let a test tell a member that kept its default from one that was reset to zero.
struct Everything {
    bool isActiveBgm = true;
    int32_t count = 7;
    int64_t gold = 0;
    float speed = 0.0f;
    double elapsed = 0.0;
    Slot slot = Slot::Normal;
    std::string name;
    std::optional<std::string> triggerTime;
    std::vector<int> ids;
    Tank tank;
    std::vector<Tank> tanks;
    std::optional<Tank> spare;
    Engine::Color tint = Engine::Color::white();
    Engine::Vector3 where;
    Engine::DateTime resetTime;
    std::optional<Engine::DateTime> startTime;
    TIDECREST_JSON_FIELDS(Everything, isActiveBgm, count, gold, speed, elapsed, slot, name, triggerTime, ids, tank,
                          tanks, spare, tint, where, resetTime, startTime)
};

struct RowBase {
    int id = 0;
    TIDECREST_JSON_FIELDS(RowBase, id)
};

// The base's members are written before its own, giving {"id":1,"value":"10"}.
struct CommonRow : RowBase {
    std::string value;
    TIDECREST_JSON_FIELDS_WITH_BASE(CommonRow, RowBase, value)
};

// As wide as the largest records of the game, and more.
struct Wide {
    // Each default equals the number in the member's name, so a skipped or swapped field shows in
    // the text.
    int m1 = 1, m2 = 2, m3 = 3, m4 = 4, m5 = 5, m6 = 6, m7 = 7, m8 = 8, m9 = 9, m10 = 10;
    int m11 = 11, m12 = 12, m13 = 13, m14 = 14, m15 = 15, m16 = 16, m17 = 17, m18 = 18, m19 = 19, m20 = 20;
    int m21 = 21, m22 = 22, m23 = 23, m24 = 24, m25 = 25, m26 = 26, m27 = 27, m28 = 28, m29 = 29, m30 = 30;
    int m31 = 31, m32 = 32, m33 = 33, m34 = 34, m35 = 35, m36 = 36, m37 = 37, m38 = 38, m39 = 39, m40 = 40;
    int m41 = 41, m42 = 42, m43 = 43, m44 = 44, m45 = 45, m46 = 46, m47 = 47, m48 = 48, m49 = 49, m50 = 50;
    int m51 = 51, m52 = 52, m53 = 53, m54 = 54, m55 = 55, m56 = 56, m57 = 57, m58 = 58, m59 = 59, m60 = 60;
    TIDECREST_JSON_FIELDS(Wide, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15,
                          m16, m17, m18, m19, m20, m21, m22, m23, m24, m25, m26, m27, m28, m29, m30,
                          m31, m32, m33, m34, m35, m36, m37, m38, m39, m40, m41, m42, m43, m44, m45,
                          m46, m47, m48, m49, m50, m51, m52, m53, m54, m55, m56, m57, m58, m59, m60)
};

// Gives members values other than their defaults, so a field that is not read back shows up as a
// difference.
Everything filled() {
    Everything e;
    e.isActiveBgm = false;
    // The lowest int, spelled as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied.
    e.count = -2147483647 - 1;
    // This is 2^53 + 1; a path through double would turn it into 9007199254740992.
    e.gold = 9007199254740993LL;  // not representable in a double
    e.speed = 0.1f;
    e.elapsed = 12.345678901234;
    e.slot = Slot::Hard;
    e.name = "낚시꾼 \"Kim\"";
    e.triggerTime = "03/07/2025 18:05:09";
    e.ids = {3, 7, -1};
    // One fish has a position and one has none. The coordinates are exact in binary, so the tests
    // can compare them with ==.
    e.tank = {4, {{1, Engine::Vector3(1.5f, -2, 0.25f)}, {2, std::nullopt}}};
    e.tanks = {{1, {}}, {2, {{9, std::nullopt}}}};
    e.spare = Tank{8, {}};
    e.tint = {0.25f, 0.5f, 0.75f, 1.0f};
    e.where = {1, 2, 3};
    e.resetTime = *Engine::DateTime::fromParts(2025, 3, 7, 18, 5, 9, 0, Engine::DateTimeKind::Utc);
    e.startTime = Engine::DateTime(e.resetTime.ticks() + 1234567, Engine::DateTimeKind::Unspecified);
    return e;
}

TEST(Json, WritesCompactTextInDeclarationOrder) {
    Everything e;
    // Pins the whole format: no spaces, empty optionals as null, floats with a fraction even when
    // whole, and a default date in year 1. In the second check, the comma after 0.1 matters: the
    // widened float would read 0.10000000149011612 and must not match.
    EXPECT_EQ(Engine::Json::write(e),
              R"({"isActiveBgm":true,"count":7,"gold":0,"speed":0.0,"elapsed":0.0,"slot":0,"name":"",)"
              R"("triggerTime":null,"ids":[],"tank":{"tableId":0,"fishDatas":[]},"tanks":[],"spare":null,)"
              R"("tint":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"where":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("resetTime":"0001-01-01T00:00:00","startTime":null})");
    // Floats are written by their shortest text, not by their double widening.
    EXPECT_NE(Engine::Json::write(filled()).find(R"("speed":0.1,)"), std::string::npos);
}

TEST(Json, DirectTextMatchesTheTreeForEveryKind) {
    Everything e = filled();
    // Mixes short escapes, control characters, a four-byte character and a NUL. The NUL is
    // appended as its own string because construction from a literal stops at the first one.
    e.name = std::string("tab\t quote\" slash\\ nl\n bell\x07 del\x7f 낚시 \xF0\x9F\x8E\xA3 end") + std::string(1, '\0');
    // Negative zero, the smallest subnormal and the largest finite double test number formatting
    // at its edges; the second key holds a quote that needs escaping.
    std::map<std::string, std::vector<double>> numbers{{"a", {1e20, 1e-7, 123456.789, -0.0, 5e-324, 1.7976931348623157e308}},
                                                       {"b\"", {}}};
    std::vector<float> floats{0.1f, 1.0f, -3.4028235e38f, 1.17549435e-38f, 16777216.0f, 2.5e-5f};
    // write() and dump() of the tree must agree character for character, so a change of format has
    // to reach both.
    EXPECT_EQ(Engine::Json::write(e), Engine::Json::toValue(e).dump());
    EXPECT_EQ(Engine::Json::write(floats), Engine::Json::toValue(floats).dump());
    EXPECT_EQ(Engine::Json::write(numbers), Engine::Json::toValue(numbers).dump());
    // std::vector<bool> hands out proxy objects instead of references to bool, so it gets a check
    // of its own.
    std::vector<bool> flags{true, false};
    EXPECT_EQ(Engine::Json::write(flags), "[true,false]");
    // JSON has no NaN, so null takes its place.
    EXPECT_EQ(Engine::Json::write(std::vector<float>{0.1f, std::nanf("")}), "[0.1,null]");
    Engine::Json::Value any = Engine::Json::Value::parse(R"({"k":[1,{"x":null}]})");
    EXPECT_EQ(Engine::Json::write(any), R"({"k":[1,{"x":null}]})");
}

TEST(Json, EveryFieldKindRoundTrips) {
    Everything in = filled();
    std::string text = Engine::Json::write(in);
    Everything out;
    // The strict reader also proves that write() emits no member the record does not know.
    auto result = Engine::Json::readStrict(text, out);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(out.isActiveBgm, in.isActiveBgm);
    EXPECT_EQ(out.count, in.count);
    EXPECT_EQ(out.gold, in.gold);
    EXPECT_EQ(out.speed, in.speed);
    EXPECT_EQ(out.elapsed, in.elapsed);
    EXPECT_EQ(out.slot, Slot::Hard);
    EXPECT_EQ(out.name, in.name);
    EXPECT_EQ(out.triggerTime, in.triggerTime);
    EXPECT_EQ(out.ids, in.ids);
    ASSERT_EQ(out.tank.fishDatas.size(), 2u);
    ASSERT_TRUE(out.tank.fishDatas[0].pos);
    EXPECT_EQ(out.tank.fishDatas[0].pos->x, 1.5f);
    EXPECT_EQ(out.tank.fishDatas[0].pos->z, 0.25f);
    EXPECT_FALSE(out.tank.fishDatas[1].pos);
    ASSERT_EQ(out.tanks.size(), 2u);
    EXPECT_EQ(out.tanks[1].fishDatas[0].fishId, 9);
    ASSERT_TRUE(out.spare);
    EXPECT_EQ(out.spare->tableId, 8);
    EXPECT_EQ(out.tint.g, 0.5f);
    EXPECT_EQ(out.where.z, 3.0f);
    EXPECT_EQ(out.resetTime, in.resetTime);
    EXPECT_EQ(out.resetTime.kind(), Engine::DateTimeKind::Utc);
    ASSERT_TRUE(out.startTime);
    EXPECT_EQ(out.startTime->ticks(), in.startTime->ticks());
    // Writing the copy again covers members not compared above, such as tint.r and where.x.
    EXPECT_EQ(Engine::Json::write(out), text);
}

TEST(Json, LenientKeepsDefaultsIgnoresUnknownAndTakesNull) {
    Everything out;
    // Filled beforehand so that the null in the text has something to clear.
    out.spare.emplace();
    out.spare->tableId = 3;
    // "defaultBaitSize" and "pos" are not members of Everything; the second shows that a whole
    // unknown object is skipped.
    auto result = Engine::Json::readLenient(R"({"count":5,"defaultBaitSize":9,"spare":null,"pos":{"w":1}})", out);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(out.count, 5);
    EXPECT_TRUE(out.isActiveBgm);  // missing: constructor default
    EXPECT_EQ(out.tint.r, 1.0f);
    EXPECT_FALSE(out.spare);
}

TEST(Json, StrictRejectsAMemberTheRecordLacksAndLeavesTheTarget) {
    Everything out;
    // The valid count comes before the unknown member. It must still be 7 afterwards, so values
    // read before the fault may not reach the target.
    auto result = Engine::Json::readStrict(R"({"count":5,"tank":{"tableId":1,"extra":2}})", out);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("tank.extra"), std::string::npos) << result.error;
    EXPECT_EQ(out.count, 7);  // unchanged on failure
}

TEST(Json, VectorsIgnoreFurtherMembersInBothModes) {
    FishEntry out;
    // The unknown "magnitude" passes even in strict mode because it sits inside a vector; in a
    // record it would be an error.
    ASSERT_TRUE(Engine::Json::readStrict(R"({"fishId":1,"pos":{"x":1,"y":2,"z":3,"magnitude":3.7}})", out));
    ASSERT_TRUE(out.pos);
    EXPECT_EQ(out.pos->y, 2.0f);
}

// Pairs an input with a piece of text that the error must contain, usually the path of the member.
struct BadCase {
    const char* text;
    const char* where;
};

class JsonRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(JsonRejects, WithThePathOfTheFault) {
    Everything out;
    auto result = Engine::Json::readLenient(GetParam().text, out);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(GetParam().where), std::string::npos) << result.error;
}

// 2147483648 is one above the largest int32, and 1e300 is beyond float. Null is refused because
// count is not optional. Paths join names with dots and count array elements from 0, so "ids[1]"
// is the second id. A fault in the outermost value is reported as "(root)", and text that ends
// early as "malformed".
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRejects,
    ::testing::Values(BadCase{R"({"count":2147483648})", "count"}, BadCase{R"({"count":1.5})", "count"},
                      BadCase{R"({"count":"5"})", "count"}, BadCase{R"({"count":null})", "count"},
                      BadCase{R"({"isActiveBgm":1})", "isActiveBgm"}, BadCase{R"({"ids":[1,"x"]})", "ids[1]"},
                      BadCase{R"({"tanks":[{"fishDatas":[{"fishId":true}]}]})", "tanks[0].fishDatas[0].fishId"},
                      BadCase{R"({"resetTime":"yesterday"})", "resetTime"}, BadCase{R"({"speed":1e300})", "speed"},
                      BadCase{R"({"count":)", "malformed"}, BadCase{R"([1,2])", "(root)"}));

TEST(Json, ReadsWholeNumbersWrittenWithAFractionAsIntegers) {
    Everything out;
    // 2.0 is accepted because its fraction is zero, unlike the 1.5 in the rejected cases. The gold
    // value is the lowest int64.
    ASSERT_TRUE(Engine::Json::readLenient(R"({"count":2.0,"gold":-9223372036854775808})", out));
    EXPECT_EQ(out.count, 2);
    EXPECT_EQ(out.gold, INT64_MIN);
}

TEST(Json, BaseFieldsComeFirstAndTablesAreArraysOfRows) {
    std::vector<CommonRow> rows;
    // The second row names its members in reverse, which reading allows; the spaces inside its
    // value are kept.
    ASSERT_TRUE(Engine::Json::readStrict(R"([{"id":1,"value":"10"},{"value":" -3 ","id":2}])", rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].id, 2);
    EXPECT_EQ(rows[1].value, " -3 ");
    EXPECT_EQ(Engine::Json::write(rows[0]), R"({"id":1,"value":"10"})");
}

TEST(Json, WideRecordsKeepEveryFieldInOrder) {
    std::string text = Engine::Json::write(Wide{});
    EXPECT_EQ(text.substr(0, 19), R"({"m1":1,"m2":2,"m3")");
    EXPECT_NE(text.find(R"("m59":59,"m60":60})"), std::string::npos);
    Wide back;
    // The default is already 60, so without this a reader that missed the last field would still
    // pass.
    back.m60 = 0;
    ASSERT_TRUE(Engine::Json::readStrict(text, back));
    EXPECT_EQ(back.m60, 60);
}

TEST(Json, AnAbsentRecordIsTheTextNull) {
    std::optional<Tank> none;
    EXPECT_EQ(Engine::Json::write(none), "null");
    // Starts with a record so that reading null has to remove it.
    std::optional<Tank> back = Tank{};
    ASSERT_TRUE(Engine::Json::readLenient("null", back));
    EXPECT_FALSE(back);
}

TEST(Json, MembersInDocumentOrderWithValuesAsText) {
    std::vector<Engine::Json::Member> members;
    // The name "b" occurs twice and both entries are kept. Strings come without quotes and other
    // values as their JSON text, so isString is what tells the string "12" from the number 12.
    auto result = Engine::Json::members(R"({"b":"안녕","a":12,"c":{"x":[1,2]},"b":true,"d":null})", members);
    ASSERT_TRUE(result) << result.error;
    ASSERT_EQ(members.size(), 5u);
    EXPECT_EQ(members[0].name, "b");
    EXPECT_EQ(members[0].text, "안녕");
    EXPECT_TRUE(members[0].isString);
    EXPECT_EQ(members[1].text, "12");
    EXPECT_EQ(members[2].text, R"({"x":[1,2]})");
    EXPECT_EQ(members[3].name, "b");
    EXPECT_EQ(members[3].text, "true");
    EXPECT_EQ(members[4].text, "null");
    // Only an object has members, so an array is refused like malformed text.
    EXPECT_FALSE(Engine::Json::members("[1]", members));
    EXPECT_FALSE(Engine::Json::members(R"({"a":)", members));
}

}  // namespace
