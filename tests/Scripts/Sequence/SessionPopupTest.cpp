/*
 * Drives the popup chain of the idle state and the event-map chain frame by frame, and checks
 * which windows open, in what order and with what text. A test first makes things due on the user
 * data, the remote switches or the catch counter, then starts a chain with play, runs it to its
 * end and reads the recorded windows with takeShown, which also empties the record. What a run
 * marks as shown, acquired or booked stays on the user, so a later run in the same test sees what
 * the earlier one used up.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Services/RemoteConfig.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Time/DateTimeText.h"
#include "Scripts/Analytics/RemoteKeys.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/DataSerialize/Data/UserContinuousLoginBaitData.h"
#include "Scripts/Sequence/SessionPopupSequences.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/Table/GameTableManager.h"
#include "tests/Scripts/Sequence/PopupFixture.h"
#include "tests/support/FishingFlowStandIn.h"

namespace {

using namespace PopupTest;

// Expected texts are looked up by id in the loaded tables and strings, so the tests pin the string
// id and its argument and not the wording.
class SessionPopupTest : public PopupFixture {
protected:
    static std::string text(int id, const std::string& arg) { return StringHelper::get(id, {arg}); }
    static std::string fishName(int fishId) {
        // The row is dereferenced directly, so the id must be in the fish table.
        return StringHelper::get(GameTableManager::instance().getRow<FishRow>(eTable::Fish, fishId)->nameId);
    }
    static std::string mapName(int mapId) {
        return StringHelper::get(GameTableManager::instance().getRow<MapRow>(eTable::Map, mapId)->mapNameId);
    }
    // Gives 00:00 UTC of a day in the text form that moregameOpenTriggerTime is compared with. The
    // parts must form a real date, because the result of fromParts is dereferenced unchecked.
    static std::string midnight(int year, int month, int day) {
        return Engine::DateTimeText::toInvariant(*Engine::DateTime::fromParts(year, month, day, 0, 0, 0, 0, Engine::DateTimeKind::Utc));
    }
    // True means that this call started the chain. A call made while the chain is still registered
    // gives false, which the event-map tests use to count plays.
    bool playIdle() { return SessionPopupSequences::play(idleChain()); }
    // Everything a first day can bring: the first daily reward, both remote switches on, the tenth catch, a
    // completed summon (fish 2 caught ten times completes the summon of its row) and the condition fish of
    // map 2, where the boat is.
    void everythingDue() {
        // Without this step no daily window comes: the tests that leave it out expect none.
        user().userDailyReserve().initialize();
        GameRemoteConfig::setBool(RemoteKeys::NewbiePackage, true);
        GameRemoteConfig::setBool(RemoteKeys::HatcheryEvent, true);
        // The more-games window needs exactly this count; the next test shows that eleven does not
        // open it.
        manager->fishingSuccessCount = 10;
        user().userSummon().setConditionCount(2, 10);
        user().userCatalog().addFish(7);
        // The boat's position adds the toast with text 2184 and the observe window. When map 2 is
        // unlocked with the boat elsewhere, only the image toast comes.
        user().userMap().setCurMapId(2);
    }
};

TEST_F(SessionPopupTest, ADayWithEverythingDueShowsEachPopupOnceInChainOrder) {
    everythingDue();
    ASSERT_TRUE(playIdle());
    ASSERT_TRUE(runChain(idleChain()));

    // The summon toast names fish 28, the one the summon brings, and not fish 2, whose ten catches
    // completed it. Map 2 accounts for three entries in a row: the image toast for the unlock,
    // then a toast with its name and the observe window because the boat is there.
    const std::vector<Shown> expected = {
        {"UIDailyReserveWindow", ""},
        {"UINewbiePackageWindow", ""},
        {"UIMoreGameWindow", ""},
        {"UIToastWindow", text(2191, fishName(28))},
        {"UIImageToastWindow", text(2523, mapName(2))},
        {"UIToastWindow", text(2184, mapName(2))},
        {"UIObserveMapWindow", ""},
        {"UIHatcheryEventWindow", ""},
    };
    EXPECT_EQ(takeShown(), expected);
    const UserInfo& info = user().userInfo();
    EXPECT_TRUE(info.isShowedNewbiePackage());
    EXPECT_TRUE(info.isShowedOneShotNewbiePackage());
    EXPECT_TRUE(info.isShowedHatcheryEvent());
    // Opening the more-games window books the next midnight as the earliest time for another one,
    // here the start of 8 March for an opening on 7 March.
    EXPECT_EQ(info.moregameOpenTriggerTime(), midnight(2025, 3, 8));
    EXPECT_TRUE(user().userMap().isAcquired(2));
    EXPECT_TRUE(user().userMap().isEntry(2));

    // The same day again: nothing is due any more but the daily reward, closed without being taken.
    ASSERT_TRUE(playIdle());
    ASSERT_TRUE(runChain(idleChain()));
    EXPECT_EQ(takeShown(), (std::vector<Shown>{{"UIDailyReserveWindow", ""}}));
}

// The cases run on one user and one clock, so their order matters: a trigger booked by one case
// decides whether a later one may open the window.
TEST_F(SessionPopupTest, TheMoreGamesWindowOpensAtTheTenthCatchAtMostOnceADay) {
    struct Case {
        const char* what;
        double hoursLater;  // from the previous case
        int catches;
        bool online;
        bool noAds;
        bool opens;
        // This moves only in the cases that open the window; the others must leave the earlier
        // booking alone.
        std::optional<std::string> trigger;  // afterwards
    };
    // The first two cases fall on 7 March; 1 + 14 = 15 hours after the start the clock is past
    // midnight, so the trigger of 8 March no longer blocks. From there the count must be ten, and
    // being offline stops the window only when ads are switched off too: offline with ads opens
    // it, and so does online without ads.
    const Case cases[] = {
        {"the tenth catch of the day", 0, 10, true, false, true, midnight(2025, 3, 8)},
        {"again the same day", 1, 10, true, false, false, midnight(2025, 3, 8)},
        {"after midnight, the eleventh catch", 14, 11, true, false, false, midnight(2025, 3, 8)},
        {"after midnight, offline without ads", 0, 10, false, true, false, midnight(2025, 3, 8)},
        {"after midnight, offline with ads", 0, 10, false, false, true, midnight(2025, 3, 9)},
        {"the next day, online without ads", 24, 10, true, true, true, midnight(2025, 3, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock is advanced in seconds, so 14 hours are 50400.
        advance(c.hoursLater * 3600.0);
        // The daily reserve stays booked ahead, so that only the more-games window is looked at.
        user().userDailyReserve().reserveNotify();
        manager->fishingSuccessCount = c.catches;
        Engine::Network::overrideReachability(c.online ? Engine::eNetworkReachability::ReachableViaLocalAreaNetwork
                                                       : Engine::eNetworkReachability::NotReachable);
        user().userInfo().setIsNoAds(c.noAds);
        ASSERT_TRUE(playIdle());
        ASSERT_TRUE(runChain(idleChain()));
        const auto shown = takeShown();
        EXPECT_EQ(shown, (c.opens ? std::vector<Shown>{{"UIMoreGameWindow", ""}} : std::vector<Shown>{}));
        EXPECT_EQ(user().userInfo().moregameOpenTriggerTime(), c.trigger);
    }
}

TEST_F(SessionPopupTest, TheChainWaitsForWindowsTutorialsAndLoadingBeforeItsFirstPopup) {
    GameRemoteConfig::setBool(RemoteKeys::HatcheryEvent, true);
    bool tutorialRunning = true;
    FishingFlowStandIn hooks;
    // The lambda holds the local by reference, so setting tutorialRunning to false below is seen
    // the next time the chain asks.
    hooks.isTutorialRunningFn = [&tutorialRunning] { return tutorialRunning; };
    UIGameWindowCreateData data;
    // This window opens before the chain is started and is recorded like a popup, which is why the
    // first takeShown holds it.
    ui->openSuccessWindow(data);
    // With this off the fixture leaves open windows alone, so the success window keeps blocking
    // the chain until the test closes it.
    closesByHand = false;

    ASSERT_TRUE(playIdle());
    // At 30 frames a second this is 4 seconds, with both the tutorial and the window in the way.
    frames(120);
    EXPECT_EQ(takeShown(), (std::vector<Shown>{{"UISuccessWindow", ""}}));
    tutorialRunning = false;
    frames(30);
    EXPECT_EQ(takeShown(), std::vector<Shown>{});  // the window from the arrival is still open

    // The last obstacle goes here; switching closesByHand back on lets the run get past the
    // hatchery window that follows.
    ui->getWindowByPath<UIGameWindow>(eWindow::SuccessWindow)->onClose();
    closesByHand = true;
    ASSERT_TRUE(runChain(idleChain()));
    EXPECT_EQ(takeShown(), (std::vector<Shown>{{"UIHatcheryEventWindow", ""}}));
}

// Both summons are complete before the first run, yet a run announces just one and the third finds
// nothing left. The test does not fix which comes first, only that the two texts differ.
TEST_F(SessionPopupTest, OneCompletedSummonIsAnnouncedPerRunOfTheChain) {
    // Fish 2 completes the summon of the first row (fish 28), fish 9 that of the second (fish 29).
    user().userSummon().setConditionCount(2, 10);
    user().userSummon().setConditionCount(9, 10);
    std::vector<std::vector<Shown>> runs;
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(playIdle());
        ASSERT_TRUE(runChain(idleChain()));
        runs.push_back(takeShown());
    }
    // The sizes are asserted before the entries are read, since indexing an empty run would be
    // undefined.
    ASSERT_EQ(runs.size(), 3u);
    ASSERT_EQ(runs[0].size(), 1u);
    ASSERT_EQ(runs[1].size(), 1u);
    EXPECT_EQ(runs[0][0].window, "UIToastWindow");
    EXPECT_NE(runs[0][0].text, runs[1][0].text);
    EXPECT_TRUE(runs[2].empty());
}

// Fish 7 is the condition of map 2 and fish 13 that of map 3. One run acquires both maps, but the
// single toast names map 2.
TEST_F(SessionPopupTest, TwoMapsUnlockedAtOnceAreBothAcquiredUnderOneToast) {
    user().userCatalog().addFish(7);
    user().userCatalog().addFish(13);
    ASSERT_TRUE(playIdle());
    ASSERT_TRUE(runChain(idleChain()));
    EXPECT_EQ(takeShown(), (std::vector<Shown>{{"UIImageToastWindow", text(2523, mapName(2))}}));
    EXPECT_TRUE(user().userMap().isAcquired(2));
    EXPECT_TRUE(user().userMap().isAcquired(3));
    EXPECT_FALSE(user().userMap().isEntry(2));  // the tour is only for the map the boat is on
}

// The two remote switches read as booleans; a key the service has no value for reads as off.
TEST_F(SessionPopupTest, TheRemoteSwitchesAreOffWithoutAServiceValue) {
    struct Case {
        const char* what;
        std::optional<std::string> serviceValue;
        bool on;
    };
    const Case cases[] = {
        {"no value", std::nullopt, false},
        {"true", "true", true},
        {"false", "false", false},
        {"not a boolean", "maybe", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& config = Engine::RemoteConfig::instance();
        // Drops the values of the case before, so that a switch turned on by "true" cannot carry
        // over.
        config.reset();
        Engine::RemoteConfig::Defaults defaults;
        // Without a value the keys are left out altogether, which is a different state from
        // holding "false".
        if (c.serviceValue) {
            defaults.push_back({RemoteKeys::NewbiePackage, *c.serviceValue});
            defaults.push_back({RemoteKeys::HatcheryEvent, *c.serviceValue});
        }
        config.setDefaults(defaults, [] {});
        // Lets pending service callbacks run, so that nothing of setDefaults is outstanding when
        // the chain reads the switches.
        Engine::ServiceDispatcher::drain();
        UserInfo& info = user().userInfo();
        // The "true" case sets these flags, and a popup already marked as shown does not come
        // again. Clearing them leaves the switch as the only thing that decides.
        info.setIsShowedOneShotNewbiePackage(false);
        info.setIsShowedNewbiePackage(false);
        info.setIsShowedHatcheryEvent(false);

        ASSERT_TRUE(playIdle());
        ASSERT_TRUE(runChain(idleChain()));
        const auto expected = c.on ? std::vector<Shown>{{"UINewbiePackageWindow", ""}, {"UIHatcheryEventWindow", ""}}
                                   : std::vector<Shown>{};
        EXPECT_EQ(takeShown(), expected);
        EXPECT_EQ(info.isShowedNewbiePackage(), c.on);
        EXPECT_EQ(info.isShowedHatcheryEvent(), c.on);
    }
    // The configuration is shared by the whole process, so the last case's values must not reach
    // other tests.
    Engine::RemoteConfig::instance().reset();
}

TEST_F(SessionPopupTest, TheLoginGaugeStepEndsWithoutASingleGameHud) {
    auto& login = user().userContinuousLoginBait();
    // A fresh player: the reward is not yet taken.
    UserContinuousLoginBaitData::Data fresh;
    login.setData(&fresh);
    // Guards the setup: with the reward already taken, the run could end without the gauge step
    // having anything to do.
    ASSERT_FALSE(login.isGetReward());
    ASSERT_TRUE(playIdle());
    ASSERT_TRUE(runChain(idleChain()));
    EXPECT_EQ(takeShown(), std::vector<Shown>{});
    EXPECT_EQ(login.day(), 0);  // nothing was filled
}

// The idle state asks for the event-map chain every frame; it is registered once and its toast opens once.
TEST_F(SessionPopupTest, TheEventMapChainIsRegisteredOnceOverManyIdleFrames) {
    Engine::Scenes::registerScene("LoadMap", [] {});
    // Turns the chain's reference into the shared pointer that contains takes; it would be null if
    // no shared pointer owned the chain.
    auto shared = eventMapChain().weak_from_this().lock();
    auto* sequences = Corvex::SequenceManager::instance();
    int plays = 0;
    size_t most = 0;
    for (int i = 0; i < 45; ++i) {  // 1.5 s: the toast stays 2 s
        // Asking before each frame copies the idle state. Only the call that registers the chain
        // counts, so plays stays at 1 through 45 calls.
        if (SessionPopupSequences::play(eventMapChain())) ++plays;
        frame();
        // The peak is kept and not just the final count, so a second sequence that came and went
        // in between would show too.
        most = std::max(most, sequences->sequenceCount());
    }
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(most, 1u);
    EXPECT_TRUE(sequences->contains(shared));
    EXPECT_EQ(takeShown(), (std::vector<Shown>{{"UIToastWindow", StringHelper::get(2218)}}));
    auto* toast = ui->getWindowByPath<UIWindowTest::RecordingToast>(eWindow::ToastWindow);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->initialized, 1);
}

// Two seconds after the toast the trip back to the normal map starts behind the loading screen, without a
// question; the loading screen then stops the idle state's plays.
TEST_F(SessionPopupTest, TheEndedEventMapsToastTakesThePlayerBackWithoutAsking) {
    std::ifstream in(TestSupport::sourceDir() + "/Content/Templates/UI/UILoading/UILoadingScene.json");
    std::ostringstream text;
    text << in.rdbuf();
    const auto report = Engine::TemplateLoader::loadTexts({{"UI/UILoading/UILoadingScene", text.str()}});
    for (const auto& e : report.errors) ADD_FAILURE() << e.message;
    Engine::Object* loadingCanvas = Engine::Object::create("LoadingCanvas");
    Engine::RectTransform::ensure(loadingCanvas);
    auto* loading = loadingCanvas->addComponent<GameUILoadingManager>();
    loading->setCanvas(loadingCanvas->addComponent<Engine::Canvas>());
    FishingFlowStandIn hooks;
    // The idle state's question whether loading is shown is answered from the real counter of the
    // loading manager.
    hooks.isLoadingShownFn = [loading] { return loading->loadingCount() > 0; };
    Engine::Scenes::registerScene("LoadMap", [] {});

    int plays = 0;
    // 90 frames outlast the toast's 2 seconds and leave one more for the trip to start.
    for (int i = 0; i < 30 * 3; ++i) {  // 3 s of idle frames
        // The loading check comes first, so play is not called at all once the screen is up;
        // otherwise the ended chain could be started again and counted twice.
        if (!FishingFlow::loadingShown() && SessionPopupSequences::play(eventMapChain())) ++plays;
        frame();
    }
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(takeShown(), (std::vector<Shown>{{"UIToastWindow", StringHelper::get(2218)}}));
    EXPECT_EQ(loading->loadingCount(), 1);  // a question would have held the trip back
    EXPECT_EQ(ui->getWindowByPath<UIGameWindow>(eWindow::ToastWindow), nullptr);
}

}  // namespace
