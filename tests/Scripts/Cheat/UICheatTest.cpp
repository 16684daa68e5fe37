/*
 * Tests the cheat panel: when it may exist, how it opens and closes, what ending an edit in its
 * gold field does and what its two ad buttons trigger. SetUp puts the process-wide clock, network
 * and ad state into a known condition, loads the panel's template from the source tree and builds
 * a canvas to hold it. Each test picks its debug settings first, then places the panel, and calls
 * frame() to run queued service callbacks and one engine step before it looks at the result.
 * TearDown resets the shared state for the next test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Codec/Json.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/TrustedClock.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Cheat/UICheat.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Settings/DebugSettings.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "tests/support/PlatformScreensRecorder.h"
#include "tests/support/SaveStoreFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// Returns the whole text of a file below the source directory. A file that cannot be opened gives
// an empty string, not an error, so a wrong path shows up later as a failed parse or template
// load.
std::string sourceText(const std::string& relative) {
    std::ifstream in(TestSupport::sourceDir() + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class UICheatTest : public TestSupport::SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        TestSupport::loadGameTablesOnce();
        // A clock that moves when frame() advances it, starting from a fixed UTC time, so results
        // do not depend on when the tests run.
        m_clock = std::make_shared<Engine::ManualClockSource>(
            *Engine::DateTime::fromParts(2025, 3, 7, 9, 0, 0, 0, Engine::DateTimeKind::Utc));
        Engine::Clocks::setSource(m_clock);
        // Comes after the new source is in place, so the trusted clock keeps nothing from an
        // earlier source.
        Engine::TrustedClock::reset();
        Engine::AdNetwork::instance().reset();
        Engine::ServiceDispatcher::clear();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        User::instance().initialize();
        // The shipped template is registered under the path that the panel code itself uses, so
        // these tests also fail when the template and the code drift apart.
        const auto report =
            Engine::TemplateLoader::loadTexts({{UICheat::kTemplatePath, sourceText("Content/Templates/UI/Cheat/UICheat.json")}});
        // Reports each load error as a failure of its own and carries on, so that one run lists
        // them all.
        for (const auto& e : report.errors) ADD_FAILURE() << e.message;

        Engine::Screen::setSize(720, 1280);
        canvas = Engine::Object::create("Canvas");
        Engine::RectTransform* rect = Engine::RectTransform::ensure(canvas);
        rect->setSizeDelta({720, 1280});
        // The middle of the 720 x 1280 screen (720 / 2 = 360, 1280 / 2 = 640), so the canvas
        // covers the screen exactly.
        canvas->transform()->setPosition({360, 640, 0});
        canvas->addComponent<Engine::Canvas>();
    }
    void TearDown() override {
        // All of these settings live outside the fixture and would leak into the next test if they
        // stayed. The manual clock is taken out of the global source before the base fixture ends.
        DebugSettings::unload();
        Engine::Network::clearOverride();
        Engine::ServiceDispatcher::clear();
        Engine::AdNetwork::instance().reset();
        Engine::TrustedClock::reset();
        Engine::Clocks::setSource(nullptr);
        SaveStoreFixture::TearDown();
    }

    // Starts from the code defaults and changes the one flag, so a test does not depend on the
    // shipped settings file.
    static void debugMode(bool on) {
        DebugSettings settings;
        settings.m_isDebugMode = on;
        DebugSettings::setInstance(settings);
    }
    // Runs queued service callbacks first, so their effects are visible to the engine step that
    // follows. The clock and the step move by the same amount, 100 ms and 0.1 s.
    void frame() {
        Engine::ServiceDispatcher::drain();
        m_clock->advance(Engine::TimeSpan::fromMilliseconds(100));
        Engine::Driver::step(0.1f);
    }
    // The path is relative to the panel's root object. Gives nullptr when the child is missing or
    // carries no button.
    static Engine::Button* button(UICheat* cheat, const std::string& path) {
        Engine::Object* o = cheat->object()->findChild(path);
        return o ? o->getComponent<Engine::Button>() : nullptr;
    }
    static UICheat* anyPanel() { return Engine::Object::findFirstObjectOfType<UICheat>(); }

    Engine::Object* canvas = nullptr;
    std::shared_ptr<Engine::ManualClockSource> m_clock;
    TestSupport::PlatformScreensRecorder m_screens;
};

TEST_F(UICheatTest, TheShippedSettingsAndTheCodeDefaultsCarryNoPanel) {
    DebugSettings shipped;
    ASSERT_TRUE(Engine::Json::readLenient(sourceText("Content/Settings/DebugSettings.json"), shipped));
    for (bool fromFile : {true, false}) {
        SCOPED_TRACE(fromFile ? "Content/Settings/DebugSettings.json" : "code defaults");
        // Replaces the settings on each pass, so both the shipped file and the bare defaults must
        // keep the panel off.
        DebugSettings::setInstance(fromFile ? shipped : DebugSettings{});
        EXPECT_FALSE(UICheat::isEnabled());
        EXPECT_EQ(UICheat::placeIfEnabled(canvas), nullptr);
        frame();
        EXPECT_EQ(anyPanel(), nullptr);
    }
}

TEST_F(UICheatTest, APanelALayoutCarriesOutsideDebugModeRemovesItself) {
    debugMode(false);
    auto tmpl = Engine::Resources::loadTemplate(UICheat::kTemplatePath);
    ASSERT_TRUE(tmpl.has_value());
    // Instantiating the template directly goes around placeIfEnabled() and its check, so here the
    // panel has to notice by itself that debug mode is off. The frame after it gives the panel the
    // chance to remove itself.
    Engine::instantiate(*tmpl, canvas);
    frame();
    EXPECT_EQ(anyPanel(), nullptr);
}

TEST_F(UICheatTest, InDebugModeTheDropUpButtonShowsAndHidesThePanel) {
    debugMode(true);
    UICheat* cheat = UICheat::placeIfEnabled(canvas);
    ASSERT_NE(cheat, nullptr);
    frame();
    Engine::Object* panel = cheat->m_objCheatPanel.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(cheat->m_goldInputField && cheat->m_powerInputField && cheat->m_lengthInputField && cheat->m_gradeInputField);
    // The panel starts hidden, and the same button toggles it: the first press shows it, the
    // second hides it again.
    EXPECT_FALSE(panel->activeSelf());
    Engine::Button* dropUp = button(cheat, "DropUp");
    ASSERT_NE(dropUp, nullptr);
    dropUp->press();
    EXPECT_TRUE(panel->activeSelf());

    // Rendered between the two presses, while the panel is open, so the picture shows its
    // contents.
    Engine::SoftwareRenderer::renderFrame();
    const char* dir = std::getenv("TIDECREST_SHOT_DIR");
    // The picture goes to the directory named by the environment variable, or to the system's
    // temporary directory when the variable is not set.
    const std::string path =
        (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/cheat_panel.png";
    ASSERT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path));

    dropUp->press();
    EXPECT_FALSE(panel->activeSelf());
}

// The typed gold becomes the player's gold through the usual events; anything else changes nothing.
TEST_F(UICheatTest, EndingTheGoldEditSetsTheGoldToTheTypedAmount) {
    debugMode(true);
    UICheat* cheat = UICheat::placeIfEnabled(canvas);
    ASSERT_NE(cheat, nullptr);
    frame();
    // Declared before the subscription whose handler refers to it, so it is destroyed after the
    // subscription handle.
    std::vector<std::pair<int64_t, int64_t>> lerps;  // from, to of every gold event
    auto goldLerps = Corvex::Events::EventManager::subscribe<UITextLerpEventArgs>(
        eTextLerpEvent::Gold, [&lerps](const UITextLerpEventArgs& e) { lerps.push_back({e.from, e.to}); });
    // One typed text, the gold expected afterwards and whether a gold event is expected. The rows
    // run in order on the same currency, so a rejected text must leave the amount of the row
    // before it.
    struct Case {
        const char* typed;
        int64_t gold;  // afterwards
        bool event;
    };
    // The second 200 sends no event because the amount does not change. A negative number, text,
    // an empty field, digits followed by letters and a number too large for 64 bits are all
    // refused, while 0 is accepted. 9000000000 does not fit in 32 bits and so guards against a
    // narrower type on the way.
    const Case cases[] = {
        {"1500", 1500, true},   {"200", 200, true},  {"200", 200, false},     {"-5", 200, false},
        {"abc", 200, false},    {"", 200, false},    {"12abc", 200, false},   {"99999999999999999999", 200, false},
        {"0", 0, true},         {"9000000000", 9000000000, true},
    };
    button(cheat, "DropUp")->press();
    UserCurrency& currency = User::instance().userCurrency();
    currency.setGold(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Drops events from the row before and from the setGold(1000) above, so just this edit is
        // counted.
        lerps.clear();
        const int64_t before = currency.gold();
        // Setting the text alone is not the end of an edit. The field is activated and then
        // deactivated, and it is the deactivation that hands the text to the panel.
        cheat->m_goldInputField->setText(c.typed);
        cheat->m_goldInputField->activateInputField();
        cheat->m_goldInputField->deactivateInputField();
        EXPECT_EQ(currency.gold(), c.gold);
        if (c.event) EXPECT_EQ(lerps, (std::vector<std::pair<int64_t, int64_t>>{{before, c.gold}}));
        else EXPECT_TRUE(lerps.empty());
    }
    // The other fields read a number and leave the gold alone.
    for (auto* field : {cheat->m_powerInputField.get(), cheat->m_lengthInputField.get(), cheat->m_gradeInputField.get()}) {
        // 42 would be a valid amount of gold, so a field wired to the gold handler by mistake
        // would change the gold from 9000000000 and fail the check below.
        field->setText("42");
        field->activateInputField();
        field->deactivateInputField();
    }
    EXPECT_EQ(currency.gold(), 9000000000);
}

TEST_F(UICheatTest, TheAdButtonsShowAnInterstitialAndARewardedAdWithoutAReward) {
    debugMode(true);
    GameAdsManager* ads = GameAdsManager::instance();
    ads->initialize(false);
    // The ads finish initializing through queued callbacks, which frame() drains; the buttons are
    // tried once that is done.
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_TRUE(ads->adsInitialized());
    UICheat* cheat = UICheat::placeIfEnabled(canvas);
    ASSERT_NE(cheat, nullptr);
    frame();
    UserCurrency& currency = User::instance().userCurrency();
    const int64_t gold = currency.gold();

    Engine::Button* interstitial = button(cheat, "Panel/Interstitial");
    Engine::Button* rewarded = button(cheat, "Panel/RewardedVideo");
    ASSERT_TRUE(interstitial && rewarded);
    // Opens the panel directly, since the DropUp button has a test of its own.
    cheat->m_objCheatPanel->setActive(true);
    interstitial->press();
    // Lets the callbacks of the first ad run out before the second ad is asked for.
    for (int i = 0; i < 3; ++i) frame();
    rewarded->press();
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(Engine::AdNetwork::instance().showCount("tidecrest-android-interstitial-0"), 1);
    EXPECT_EQ(Engine::AdNetwork::instance().showCount("tidecrest-android-reward-0"), 1);
    // The rewarded ad was shown once, yet the gold is what it was before either press.
    EXPECT_EQ(currency.gold(), gold);
}

}  // namespace
