/*
 * Checks the local games service, whose answers arrive through callbacks run by the service
 * dispatcher, and the device facts that go with it. A test makes a request, drains the dispatcher
 * and only then looks at the result. The service is a single shared instance, so the fixture
 * resets it around each test and gives it a fresh data folder. The device tests need no fixture
 * and work on locale and identifier alone.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Paths.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/GamesService.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

class GamesServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = TestSupport::makeTempDir("games-service");
        Paths::setDataDir(m_dir);
        // A fixed identifier makes the tests independent of the machine; it has 40 characters, the
        // length expected of a real one below.
        DeviceInfo::overrideDeviceIdentifier("0123456789abcdef0123456789abcdef01234567");
        GamesService::instance().reset();
        ServiceDispatcher::clear();
    }
    void TearDown() override {
        GamesService::instance().reset();
        DeviceInfo::overrideDeviceIdentifier(std::nullopt);
    }
    std::string m_dir;
};

}  // namespace

TEST_F(GamesServiceTest, SignInAnswersOnTheNextDrain) {
    auto& gs = GamesService::instance();
    gs.setLocalUser("p1", "Mina");
    int answers = 0;
    bool success = false;
    // The callback writes to locals by reference, so the drain has to happen before this function
    // ends.
    gs.authenticate([&](bool ok, const std::string&) {
        ++answers;
        success = ok;
    });
    // The callback must not run inside the call itself, or a caller could be answered before it
    // has finished its own setup.
    EXPECT_EQ(answers, 0);
    ServiceDispatcher::drain();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(success);
    EXPECT_TRUE(gs.isAuthenticated());
    EXPECT_EQ(gs.localUserName(), "Mina");
}

TEST_F(GamesServiceTest, ARefusedSignInGivesTheError) {
    auto& gs = GamesService::instance();
    gs.failSignIn("service unavailable");
    std::string error;
    // Starts as true, so the false expected below can only come from the callback.
    bool success = true;
    gs.authenticate([&](bool ok, const std::string& e) {
        success = ok;
        error = e;
    });
    ServiceDispatcher::drain();
    EXPECT_FALSE(success);
    EXPECT_EQ(error, "service unavailable");
    bool friendsOk = true;
    // With the sign-in refused, a request that needs a player still gets an answer, and that
    // answer is false.
    gs.loadFriends([&](bool ok) { friendsOk = ok; });
    ServiceDispatcher::drain();
    EXPECT_FALSE(friendsOk);
}

TEST_F(GamesServiceTest, ScoresKeepTheBestAndSurviveARestart) {
    auto& gs = GamesService::instance();
    gs.authenticate({});
    ServiceDispatcher::drain();
    int okCount = 0;
    gs.reportScore(300, "season", [&](bool ok) { okCount += ok; });
    // A lower score is accepted but does not replace the best: 300 then 120 gives two successes
    // and leaves 300.
    gs.reportScore(120, "season", [&](bool ok) { okCount += ok; });
    gs.reportProgress("first_fish", 100.0, [&](bool ok) { okCount += ok; });
    ServiceDispatcher::drain();
    EXPECT_EQ(okCount, 3);
    EXPECT_EQ(gs.bestScore("season"), 300);

    // Stands for a restart: the instance is reset but the data folder stays, so the values read
    // after the new sign-in must come from what was stored.
    gs.reset();
    gs.authenticate({});
    ServiceDispatcher::drain();
    EXPECT_EQ(gs.bestScore("season"), 300);
    EXPECT_DOUBLE_EQ(gs.achievementProgress("first_fish"), 100.0);
}

TEST(DeviceInfoTest, LocalesMapToLanguages) {
    struct Case { const char* locale; eSystemLanguage language; const char* code; };
    // The region decides only between the kinds of Chinese. `ms` has no language value of its own
    // and gives Other, yet keeps its code, while `C` and an empty locale give Unknown with `en`.
    const Case cases[] = {
        {"ko_KR.UTF-8", eSystemLanguage::Korean, "ko"},
        {"zh_TW.UTF-8", eSystemLanguage::ChineseTraditional, "zh"},
        {"zh_CN", eSystemLanguage::ChineseSimplified, "zh"},
        {"zh", eSystemLanguage::Chinese, "zh"},
        {"ms_MY.UTF-8", eSystemLanguage::Other, "ms"},
        {"pl_PL", eSystemLanguage::Polish, "pl"},
        {"C.UTF-8", eSystemLanguage::Unknown, "en"},
        {"", eSystemLanguage::Unknown, "en"},
    };
    for (const Case& c : cases) {
        DeviceInfo::overrideLocale(std::string(c.locale));
        EXPECT_EQ(DeviceInfo::systemLanguage(), c.language) << c.locale;
        EXPECT_EQ(DeviceInfo::localeLanguageCode(), c.code) << c.locale;
    }
    DeviceInfo::overrideLocale(std::nullopt);
}

TEST(DeviceInfoTest, IdentifierIsStable) {
    const std::string a = DeviceInfo::deviceUniqueIdentifier();
    EXPECT_EQ(a.size(), 40u);
    EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), a);
}
