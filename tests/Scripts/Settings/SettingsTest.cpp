// Settings assets: code defaults, the shipped files, and the small rules that read them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Scripts/Settings/DebugSettings.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Settings/SettingsJson.h"
#include "Scripts/Settings/TossDebugSettings.h"
#include "Scripts/Settings/TossSettings.h"
#include "tests/support/TestSupport.h"

namespace {

// Same members and values; numbers may differ in the last digits the files round away.
void expectSameValues(const Engine::Json::Value& a, const Engine::Json::Value& b, const std::string& path) {
    // Numbers are handled before the type check, so an integer in a file still matches the same
    // value held as a float in the code.
    if (a.is_number() && b.is_number()) {
        EXPECT_NEAR(a.get<double>(), b.get<double>(), 1e-6) << path;
        return;
    }
    // A failed ASSERT leaves only this call. The caller goes on with its next member, so one run
    // can report several differences.
    ASSERT_EQ(a.type(), b.type()) << path;
    if (a.is_object()) {
        // Equal sizes keep the second iterator from running past its end, as the loop tests only
        // the first.
        ASSERT_EQ(a.size(), b.size()) << path;
        auto ib = b.begin();
        for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib) {
            // Both objects are walked in step, so a differing key means a member missing on one
            // side, and comparing the values would make no sense.
            ASSERT_EQ(ia.key(), ib.key()) << path;
            // The path grows with the depth, so a failure names its place, such as
            // GameSettings.m_msg.oneTimeProcessCount.
            expectSameValues(ia.value(), ib.value(), path + "." + ia.key());
        }
    } else if (a.is_array()) {
        ASSERT_EQ(a.size(), b.size()) << path;
        for (size_t i = 0; i < a.size(); ++i) expectSameValues(a[i], b[i], path + "[" + std::to_string(i) + "]");
    } else {
        EXPECT_EQ(a, b) << path;
    }
}

template <class T>
void expectCodeDefaults(const T& loaded, const char* name) {
    // Both sides are compared in their serialised form against a freshly built T, so a new setting
    // that toValue writes is covered without a change here.
    expectSameValues(Engine::Json::toValue(loaded), Engine::Json::toValue(T{}), name);
}

// Points the resource folder at a temporary one for a test.
class SettingsTest : public ::testing::Test {
protected:
    // The unload comes last: settings already loaded by an earlier test would otherwise be kept,
    // and the temporary folder never read.
    void SetUp() override {
        m_previous = Engine::Paths::resourceDir();
        m_dir = TestSupport::makeTempDir("settings");
        std::filesystem::create_directories(m_dir + "/Settings");
        Engine::Paths::setResourceDir(m_dir);
        unloadAll();
    }
    // The folder is put back before the unload, so the next load reads the usual files. Logging
    // and the console level are process-wide and are changed by the log level test, so they are
    // reset for the tests that follow.
    void TearDown() override {
        Engine::Paths::setResourceDir(m_previous);
        unloadAll();
        Engine::Log::setEnabled(true);
        Corvex::Console::setLevel(Corvex::Console::eLevel::Max);
        std::filesystem::remove_all(m_dir);
    }
    static void unloadAll() {
        GameSettings::unload();
        DebugSettings::unload();
        TossSettings::unload();
        TossDebugSettings::unload();
    }
    // Call this before the first instance() of the class concerned, because loaded settings stay
    // until unload. The stream is a temporary, so the file is flushed and closed when the
    // statement ends.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(m_dir + "/Settings/" + name + ".json") << text;
    }
    // Works on copies, which keeps the source files untouched. copy_file throws when the target
    // exists, so a test cannot write a file of the same name first.
    void useShippedSettings() {
        for (const char* name : {"GameSettings", "DebugSettings", "TossSettings", "TossDebugSettings"})
            std::filesystem::copy_file(TestSupport::sourceDir() + "/Content/Settings/" + name + ".json",
                                       m_dir + "/Settings/" + name + ".json");
    }
    std::string m_previous;
    std::string m_dir;
};

// The temporary Settings folder is empty here, so these values can come only from the member
// initialisers and constructors.
TEST_F(SettingsTest, MissingAssetsGiveTheCodeDefaults) {
    const auto& s = GameSettings::instance();
    EXPECT_FLOAT_EQ(s.fishing().trajectory.angle, 45.0f);
    EXPECT_EQ(s.fishing().fishingLine.particleCount, 20);
    EXPECT_FLOAT_EQ(s.fishing().fishingLine.gravity.y, -0.98f);
    EXPECT_EQ(s.msg().oneTimeProcessCount, 50);
    EXPECT_EQ(s.app().language, eLanguage::En);
    EXPECT_EQ(s.survival().profile.otherCount, 11);
    EXPECT_FLOAT_EQ(s.survival().profile.myFrameColor.g, 235.0f / 255.0f);
    EXPECT_FLOAT_EQ(s.survival().round.eliminateProfileWaitTime.max, 0.3f);
    EXPECT_EQ(s.survival().gainStarEvent.centerPositionAngle.y, -160);
    EXPECT_EQ(s.notification().seasonPassMaxLeftHour, 72);
    EXPECT_EQ(s.ads().fishingSuccess.minRodLevel, 15);
    EXPECT_EQ(DebugSettings::instance().console().customLevel, -1);
    EXPECT_FALSE(DebugSettings::instance().isDebugMode());
    EXPECT_EQ(TossSettings::instance().authServer().server, eTossAuthServer::Development);
    EXPECT_EQ(TossDebugSettings::instance().login().userKey, 10000);
}

TEST_F(SettingsTest, ShippedAssetsHoldTheCodeDefaultsAndKeepTestModesOff) {
    useShippedSettings();
    expectCodeDefaults(GameSettings::instance(), "GameSettings");
    expectCodeDefaults(DebugSettings::instance(), "DebugSettings");
    expectCodeDefaults(TossSettings::instance(), "TossSettings");
    expectCodeDefaults(TossDebugSettings::instance(), "TossDebugSettings");
    // Every member of the files is one the classes read.
    auto strict = [this]<class T>(const char* name) {
        std::ifstream in(m_dir + "/Settings/" + name + ".json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        T value;
        // Comparing with the defaults cannot notice a misspelt member in a file, since a class
        // would just skip it and keep its default. The strict read turns such a member into an
        // error.
        auto read = Engine::Json::readStrict(text, value);
        EXPECT_TRUE(read) << name << ": " << read.error;
    };
    // T appears in no parameter and cannot be deduced, so the call operator is named to pass it.
    strict.operator()<GameSettings>("GameSettings");
    strict.operator()<DebugSettings>("DebugSettings");
    strict.operator()<TossSettings>("TossSettings");
    strict.operator()<TossDebugSettings>("TossDebugSettings");
    EXPECT_FALSE(TossDebugSettings::instance().ads().isTest);
    EXPECT_FALSE(TossDebugSettings::instance().login().isTest);
    EXPECT_TRUE(GameSettings::instance().realServer().crypt.key.empty());
}

TEST_F(SettingsTest, AssetOverridesWhatItSetsAndADamagedOneGivesDefaults) {
    // Only these members are set, so the trajectory angle checked below must keep its default of
    // 45.
    write("GameSettings", R"({"m_msg":{"oneTimeProcessCount":7},"m_survival":{"round":{"eliminateProfiles":[
        {"profileCount":2,"playerCounts":{"x":1,"y":5}},{"profileCount":4,"playerCounts":{"x":3,"y":9}}]}}})");
    // A string stands where an object is expected, which makes the whole file count as damaged.
    write("TossSettings", R"({"m_authServer":"not a group"})");
    // The capture has to exist before the first instance(), since that call loads the file and
    // writes the message.
    Engine::LogCapture log;
    const auto& round = GameSettings::instance().survival().round;
    EXPECT_EQ(GameSettings::instance().msg().oneTimeProcessCount, 7);
    EXPECT_FLOAT_EQ(GameSettings::instance().fishing().trajectory.angle, 45.0f);
    // The entries cover 1 to 5 and 3 to 9, both ends included. A count of 4 lies in both and takes
    // the first entry's 2, 9 lies only in the second and gives 4, and 10 lies in neither and gives
    // 0.
    EXPECT_EQ(round.getEliminateProfiles(4), 2);  // first entry covering the count
    EXPECT_EQ(round.getEliminateProfiles(9), 4);
    EXPECT_EQ(round.getEliminateProfiles(10), 0);
    EXPECT_EQ(TossSettings::instance().authServer().server, eTossAuthServer::Development);
    EXPECT_TRUE(log.contains("Settings Settings/TossSettings are damaged"));
}

TEST_F(SettingsTest, BaitGradeColourBySize) {
    // Each grade gets its own red value, so the red channel alone tells which grade was picked.
    // BigHuge has no grade of its own and shares grade4 with Huge.
    GameSettings::Fishing::BaitGradeColor colors;
    colors.grade0 = {0.1f, 0, 0, 1};
    colors.grade1 = {0.2f, 0, 0, 1};
    colors.grade2 = {0.3f, 0, 0, 1};
    colors.grade3 = {0.4f, 0, 0, 1};
    colors.grade4 = {0.5f, 0, 0, 1};
    EXPECT_FLOAT_EQ(colors.getColor(eSizeType::None).r, 0.1f);
    EXPECT_FLOAT_EQ(colors.getColor(eSizeType::Small).r, 0.2f);
    EXPECT_FLOAT_EQ(colors.getColor(eSizeType::Large).r, 0.3f);
    EXPECT_FLOAT_EQ(colors.getColor(eSizeType::Big).r, 0.4f);
    EXPECT_FLOAT_EQ(colors.getColor(eSizeType::Huge).r, 0.5f);
    EXPECT_FLOAT_EQ(colors.getColor(eSizeType::BigHuge).r, 0.5f);
}

TEST_F(SettingsTest, CatchAdvertRules) {
    GameSettings::Ads::FishingSuccess ads;
    // The first two numbers bound a range, with -1 for no upper end, and the third is the count it
    // asks for. So 40 falls in the open range and shows at 2, 20 needs 3, and 10 is below both
    // ranges and never shows, however high the count.
    ads.conditions = {{15, 29, 3}, {30, -1, 2}};
    EXPECT_TRUE(ads.isShow(40, 2));
    EXPECT_FALSE(ads.isShow(20, 2));
    EXPECT_TRUE(ads.isShow(20, 3));
    EXPECT_FALSE(ads.isShow(10, 100));
    // With no ranges at all nothing can match, so no advert is shown.
    ads.conditions = {};
    EXPECT_FALSE(ads.isShow(40, 100));
}

TEST_F(SettingsTest, LinksAndServerAddresses) {
    GameSettings settings;
    settings.m_dynamicLink.android.packageName = "com.example.fish";
    settings.m_dynamicLink.ios.appStoreId = "12345";
    EXPECT_EQ(settings.dynamicLink().android.marketUrl(), "https://play.google.com/store/apps/details?id=com.example.fish");
    EXPECT_EQ(settings.dynamicLink().ios.storeUrl(), "https://apps.apple.com/app/id12345");

    settings.m_realServer.url = {"dev", "stage", "prod"};
    settings.m_realServer.type = GameSettings::RealServer::eType::Staging;
    // The Staging type is ignored here and the third address is returned.
    EXPECT_EQ(settings.realServer().getUrl(), "prod");  // outside debug mode
    DebugSettings debug;
    debug.m_isDebugMode = true;
    // getUrl asks the installed debug settings on each call, so the unchanged object now answers
    // by its type. TearDown unloads this instance.
    DebugSettings::setInstance(debug);
    EXPECT_EQ(settings.realServer().getUrl(), "stage");

    TossSettings::AuthServer toss{eTossAuthServer::Local, "local", "development", "production"};
    EXPECT_EQ(toss.getUrl(), "local");
    toss.server = eTossAuthServer::Production;
    EXPECT_EQ(toss.getUrl(), "production");
    // A value outside the enumeration falls back to the development address.
    toss.server = static_cast<eTossAuthServer>(9);
    EXPECT_EQ(toss.getUrl(), "development");
}

TEST_F(SettingsTest, DebugSettingsSetTheLogLevelAtStart) {
    DebugSettings::Console console;
    console.m_level = Corvex::Console::eLevel::Warn;
    // The default customLevel of -1 leaves the choice to m_level, here 300 for Warn. From 0 on it
    // counts as a real level, so 0 must win and not be read as unset.
    EXPECT_EQ(console.level(), 300);
    console.customLevel = 0;
    EXPECT_EQ(console.level(), 0);

    DebugSettings debug;
    debug.m_isDebugMode = true;
    debug.m_console.m_level = Corvex::Console::eLevel::Info;
    debug.initialize();
    EXPECT_EQ(Corvex::Console::level(), 400);
    EXPECT_TRUE(Engine::Log::enabled());

    // Debug mode is off by default, so this takes the release path, which lowers the level from
    // the 400 set above to 300.
    DebugSettings release;
    release.initialize();
    // Release: the chatty lines stop, what went wrong is still written.
    EXPECT_EQ(Corvex::Console::level(), 300);
    EXPECT_TRUE(Engine::Log::enabled());
    EXPECT_FALSE(Engine::Log::verbose());
    Engine::LogCapture capture;
    Engine::Log::info("chatty");
    Corvex::Console::debug(Corvex::FormatArg("chatty too"));
    Engine::Log::error("store damaged");
    Corvex::Console::error(Corvex::FormatArg("tables failed"));
    // The debug line's text also contains this word, so one check covers both messages.
    EXPECT_FALSE(capture.contains("chatty"));
    EXPECT_TRUE(capture.contains(Engine::LogType::Error, "store damaged"));
    EXPECT_TRUE(capture.contains(Engine::LogType::Error, "tables failed"));
    // TearDown does not restore verbosity, so it has to be switched on again here for later tests.
    Engine::Log::setVerbose(true);
}

}  // namespace
