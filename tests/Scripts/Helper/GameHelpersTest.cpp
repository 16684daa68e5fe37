/*
 * Checks the small game helpers against exact results: version comparison, link building,
 * string-table texts, number grouping, object activity and positions, guest names, the camera's
 * world rectangle and the radar lookup. Plain tests call functions directly, often with a table of
 * cases, while those that need engine objects or loaded texts run on a class derived from
 * EngineFixture. The culture, the clock source and the game settings are shared by the whole
 * process, so a test or fixture that replaces one puts it back when it ends.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Corvex/Helper/SystemRandom.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/Culture.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Game/GameBase.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/UI/UIGameBase.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Game/UISingleGameSceneHelper.h"
#include "Scripts/Helper/QueryStringHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Helper/UtilGen.h"
#include "Scripts/Helper/VersionHelper.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Settings/GameSettings.h"
#include "tests/support/EngineFixture.h"

namespace {
using R = VersionHelper::VersionComparisonResult;
}

TEST(VersionHelperTest, ComparesDottedVersionsAndBetas) {
    struct Case {
        const char* a;
        const char* b;
        R expected;
    };
    // Pieces compare as numbers from the left, so 1.10 beats 1.9, and a missing or unreadable
    // piece counts as 0. The beta decides only when the numbers tie: a beta stands below its plain
    // release, and beta numbers compare as numbers too, 3 below 10, with a bare beta reading as
    // beta 0.
    const Case cases[] = {
        {"1.2", "1.2", R::Equal},
        {"1.2", "1.2.0", R::Equal},
        {"1.10", "1.9", R::Greater},
        {"1.9", "1.10", R::Lesser},
        {"1.2-beta3", "1.2", R::Lesser},
        {"1.2", "1.2-beta3", R::Greater},
        {"1.2-beta3", "1.2-beta10", R::Lesser},
        {"1.2-beta", "1.2-beta0", R::Equal},
        {"1.a", "1.0", R::Equal},
        {"2.0.1", "2.0", R::Greater},
        {"1.3-beta1", "1.2", R::Greater},  // different versions: the beta is not looked at
        {"", "0", R::Equal},
        {"99999999999.1", "0.1", R::Equal},  // a piece too large to read counts as 0
    };
    for (const auto& c : cases) EXPECT_EQ(VersionHelper::CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(QueryStringHelperTest, BuildsTheQueryFromThePairsInOrderWithTheAddressEscaping) {
    struct Case {
        const char* base;
        QueryStringHelper::QueryParams params;
        const char* expected;
    };
    // The pairs replace a query the base already has and go in before its fragment, so ?old=1#top
    // with new=2 becomes ?new=2#top. Scheme and host turn lower case, and an empty path becomes /.
    // Spaces, quotes, angle brackets, # and the UTF-8 bytes of Korean text are percent-encoded;
    // the lone % of 50% becomes %25, but the ready escape %41 is kept. With no pairs, no question
    // mark is added.
    const Case cases[] = {
        {"https://tidecrest.example/invite", {{"room", "A1"}, {"from", "kim"}},
         "https://tidecrest.example/invite?room=A1&from=kim"},
        {"HTTPS://Tidecrest.Example", {{"a", "1"}}, "https://tidecrest.example/?a=1"},
        {"https://h/p?old=1#top", {{"new", "2"}}, "https://h/p?new=2#top"},
        {"https://h/p", {{"name", "sea bream"}, {"note", "\"x\"<y>"}}, "https://h/p?name=sea%20bream&note=%22x%22%3Cy%3E"},
        {"https://h/p", {{"q", "a&b=c"}}, "https://h/p?q=a&b=c"},  // the caller's format escapes nothing
        {"https://h/p", {{"tag", "#1"}, {"pct", "50%"}, {"ok", "%41"}}, "https://h/p?tag=%231&pct=50%25&ok=%41"},
        {"https://h/p", {{"이름", "고래"}}, "https://h/p?%EC%9D%B4%EB%A6%84=%EA%B3%A0%EB%9E%98"},
        {"https://h:8080/p", {}, "https://h:8080/p"},
    };
    for (const auto& c : cases) EXPECT_EQ(QueryStringHelper::buildUrl(c.base, c.params), c.expected) << c.base;
}

namespace {
class StringHelperTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameSettings::setInstance(GameSettings{});
        // Rows 50202 to 50205 hold the day, hour, minute and second forms of the remaining time.
        // Only 50202 has a Korean text, so it is the one the language switch can be checked on. D2
        // pads the seconds to two digits.
        LocalManager::instance()->loadJson(
            R"([{"id":50202,"Kr":"{0}일 {1}시간","En":"{0}d {1}h"},{"id":50203,"Kr":"","En":"{0}h {1}m"},)"
            R"({"id":50204,"Kr":"","En":"{0}m {1:D2}s"},{"id":50205,"Kr":"","En":"{0}s"},{"id":7,"Kr":"","En":"Gold"}])");
    }
    void TearDown() override {
        GameSettings::unload();
        EngineFixture::TearDown();
    }
};
}  // namespace

TEST_F(StringHelperTest, TextsByIdFormatsAndRichText) {
    EXPECT_EQ(StringHelper::get(7), "Gold");
    EXPECT_EQ(StringHelper::get(50203, {3, 15}), "3h 15m");
    const std::vector<Engine::FormatArg> values{7, 30};
    EXPECT_EQ(StringHelper::get(50203, values), "7h 30m");
    EXPECT_EQ(StringHelper::getRichText("ff0000", "hot"), "<color=#ff0000>hot</color>");
    // The colour overload drops the alpha and writes upper-case hex: 0.5 * 255 = 127.5 rounds up
    // to 128, which is 80. The string overload above passes its hex through as given.
    EXPECT_EQ(StringHelper::getRichText(Engine::Color(1.0f, 0.5f, 0.0f, 0.2f), "hot"), "<color=#FF8000>hot</color>");
}

TEST_F(StringHelperTest, SeasonPassRemainingTimeUsesTheLeadingUnit) {
    using Engine::TimeSpan;
    // The arguments are days, hours, minutes, seconds. The largest unit that is not zero picks the
    // row, and that row shows just this unit and the next, so 3d 4h 5m 6s loses its minutes and
    // seconds. A zero span falls through to the seconds row.
    EXPECT_EQ(StringHelper::getSeasonPassRemainingTime(TimeSpan(0, 0, 0, 59)), "59s");
    EXPECT_EQ(StringHelper::getSeasonPassRemainingTime(TimeSpan(0, 1, 0, 0)), "1h 0m");
    EXPECT_EQ(StringHelper::getSeasonPassRemainingTime(TimeSpan(0, 0, 2, 5)), "2m 05s");
    EXPECT_EQ(StringHelper::getSeasonPassRemainingTime(TimeSpan(3, 4, 5, 6)), "3d 4h");
    EXPECT_EQ(StringHelper::getSeasonPassRemainingTime(TimeSpan()), "0s");
    // The language is read at the time of the call, so changing the live settings is enough and
    // the table need not be loaded again.
    GameSettings::instance().app().language = eLanguage::Kr;
    EXPECT_EQ(StringHelper::getSeasonPassRemainingTime(TimeSpan(3, 4, 5, 6)), "3일 4시간");
}

TEST(ExtensionHelperTest, NumbersGroupInTheCurrentCulture) {
    Engine::Culture::setCurrent(Engine::Culture::invariant());
    EXPECT_EQ(ExtensionHelper::intComma(1234567), "1,234,567");
    EXPECT_EQ(ExtensionHelper::intComma(-1000), "-1,000");
    EXPECT_EQ(ExtensionHelper::intComma(0), "0");
    EXPECT_EQ(ExtensionHelper::longComma(9'876'543'210'123LL), "9,876,543,210,123");
    EXPECT_EQ(ExtensionHelper::shortComma(-32768), "-32,768");
    EXPECT_EQ(ExtensionHelper::doubleCommma(1234.5), "1,234.50");
    // 0.125 is exact in binary, so this is a true tie at two decimals, and it rounds up to 0.13
    // rather than to the even 0.12.
    EXPECT_EQ(ExtensionHelper::floatCommma(0.125f), "0.13");
    Engine::Culture::setCurrent(Engine::Culture::byName("de-DE"));
    EXPECT_EQ(ExtensionHelper::intComma(1234567), "1.234.567");
    Engine::Culture::resetCurrent();
}

namespace {
class ExtensionObjectTest : public TestSupport::EngineFixture {};
// Counts the enable and disable events an object passes on, which reveals whether a setActive call
// really changed its state.
class EnableCounter : public Engine::Component {
public:
    int enables = 0;
    int disables = 0;
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
};
}  // namespace

TEST_F(ExtensionObjectTest, SetActiveWritesOnlyAChangeAndPositionsKeepZ) {
    Engine::Object* o = Engine::Object::create("Boat");
    auto* counter = o->addComponent<EnableCounter>();
    // Adding the component to an active object may already have enabled it, so the checks compare
    // with this count instead of zero.
    const int enables = counter->enables;
    ExtensionHelper::setActive(o, true);
    EXPECT_EQ(counter->enables, enables);
    EXPECT_EQ(counter->disables, 0);
    ExtensionHelper::setActive(o, false);
    ExtensionHelper::setActive(o, false);
    EXPECT_EQ(counter->disables, 1);
    EXPECT_FALSE(o->activeSelf());

    Engine::Object* parent = Engine::Object::create("Sea");
    parent->transform()->setPosition({10, 0, 0});
    o->setParent(parent);
    o->transform()->setLocalPosition({1, 2, 7});
    // The target is a world position: with the parent at x = 10, world (20, 5) becomes local (10,
    // 5), and the z of 7 survives. The local setter below works the other way round, local (0, 1)
    // reading back as world (10, 1).
    ExtensionHelper::setPositionVec2(o->transform(), {20, 5});
    EXPECT_EQ(o->transform()->position(), (Engine::Vector3{20, 5, 7}));
    EXPECT_EQ(ExtensionHelper::getLocalPositionVec2(o->transform()), (Engine::Vector2{10, 5}));
    ExtensionHelper::setLocalPositionVec2(o->transform(), {0, 1});
    EXPECT_EQ(o->transform()->localPosition(), (Engine::Vector3{0, 1, 7}));
    EXPECT_EQ(ExtensionHelper::getPositionVec2(o->transform()), (Engine::Vector2{10, 1}));
}

TEST(UtilGenTest, GuestNameWrapsAroundInsteadOfOverflowing) {
    // 2106-02-07 06:28:15 UTC is 4294967295 s after 1970: the seconds alone fill 32 unsigned bits.
    auto clock = std::make_shared<Engine::ManualClockSource>(
        *Engine::DateTime::fromParts(2106, 2, 7, 6, 28, 15, 0, Engine::DateTimeKind::Utc));
    Engine::Clocks::setSource(clock);
    Corvex::SystemRandom::seed(5);
    // Draws the two numbers that Name() is expected to draw, then seeds again with the same value
    // so that it gets the same pair. Without the second seed, Name() would go on from the third
    // number of the sequence.
    const int a = Corvex::SystemRandom::range(0, 1000000);
    const int b = Corvex::SystemRandom::range(0, 1000000);
    Corvex::SystemRandom::seed(5);
    // The name is the seconds plus both draws, kept to 32 unsigned bits: 4294967295 + a + b wraps
    // to a + b - 1.
    EXPECT_EQ(UtilGen::Name(), std::to_string(static_cast<uint32_t>(a + b - 1)));

    // 2038-01-19 03:14:08 UTC: one second past the largest signed value.
    clock->setDeviceTime(*Engine::DateTime::fromParts(2038, 1, 19, 3, 14, 8, 0, Engine::DateTimeKind::Utc));
    Corvex::SystemRandom::seed(5);
    // 2147483648 plus two draws of at most a million stays well below 4294967296, so nothing wraps
    // here, and the sum must not turn negative as a signed value would.
    EXPECT_EQ(UtilGen::Name(), std::to_string(2147483648ULL + static_cast<unsigned long long>(a + b)));
    // The source is global, so the manual clock has to be taken out before other tests ask for the
    // time.
    Engine::Clocks::setSource(nullptr);
}

TEST_F(ExtensionObjectTest, TheViewportRectangleOfAnOrthographicCamera) {
    Engine::Object* o = Engine::Object::create("Camera");
    auto* cam = o->addComponent<Engine::Camera>();
    cam->setOrthographic(true);
    cam->setOrthographicSize(5.0f);
    cam->setAspect(2.0f);
    o->transform()->setPosition({1, 2, -10});
    const Engine::Rect r = ExtensionHelper::getRectViewPortToWorld(cam);
    // The orthographic size is half the height: 2 * 5 = 10 high and, at aspect 2, 20 wide. The
    // rectangle starts at its lower left corner, half of each away from the camera at (1, 2): 1 -
    // 10 = -9 and 2 - 5 = -3.
    EXPECT_NEAR(r.x, -9.0f, 1e-4f);
    EXPECT_NEAR(r.y, -3.0f, 1e-4f);
    EXPECT_NEAR(r.width, 20.0f, 1e-4f);
    EXPECT_NEAR(r.height, 10.0f, 1e-4f);
}

namespace {
// Is both a game UI and a radar UI, because the helper starts from the current game's UI and has
// to find the radar interface on it. It records the calls it gets in order.
class RadarHUD : public UIGameBase, public UISingleGameSceneHelper::ISingleGameRadarUI {
public:
    UISingleGameSceneHelper::eRadarState state = UISingleGameSceneHelper::eRadarState::Cool;
    std::vector<bool> shown;
    UISingleGameSceneHelper::eRadarState getRadarState() const override { return state; }
    void setActiveRadarTime(bool active) override { shown.push_back(active); }
};
class PlainGame : public GameBase {};
}  // namespace

TEST_F(ExtensionObjectTest, TheRadarIsReachedOnlyThroughTheSingleGameHUD) {
    using S = UISingleGameSceneHelper::eRadarState;
    EXPECT_EQ(UISingleGameSceneHelper::getRadarState(), S::None);
    UISingleGameSceneHelper::setActiveRadarTime(false);  // no game: nothing

    Engine::Object* o = Engine::Object::create("SingleGame");
    auto* game = o->addComponent<PlainGame>();
    auto* hud = o->addComponent<RadarHUD>();
    game->setUI(hud);
    GameManager::instance()->setGame(eGameType::Single, game);
    EXPECT_EQ(UISingleGameSceneHelper::getRadarState(), S::Cool);
    UISingleGameSceneHelper::setActiveRadarTime(false);
    UISingleGameSceneHelper::setActiveRadarTime(true);
    EXPECT_EQ(hud->shown, (std::vector<bool>{false, true}));

    // The HUD component still exists and still says Cool; the answer turns to None because the
    // game no longer points to it.
    game->setUI(nullptr);  // a game whose UI is not the single-game HUD
    EXPECT_EQ(UISingleGameSceneHelper::getRadarState(), S::None);
    GameManager::instance()->disposeGame();
}
