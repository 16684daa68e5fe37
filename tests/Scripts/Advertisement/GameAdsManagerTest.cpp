#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Corvex/Pattern/ServiceSlot.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Advertisement/DisplayAdNative.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Advertisement/MediationAd.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Table/AdsTables.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"
#include "tests/support/PlatformScreensRecorder.h"
#include "tests/support/SaveStoreFixture.h"

namespace {

using Result = GameAdsManager::eAdsLoadResult;
// The network counts loads and shows per unit id, so these two must equal the ids the manager's
// own units load with; otherwise the count checks look at the wrong unit.
const char* kReward = "tidecrest-android-reward-0";
const char* kInterstitial = "tidecrest-android-interstitial-0";

// The sound service as the ad manager sees it: only whether everything holds.
class PausedSound : public ISoundService {
public:
    void play(const SoundPlay&) override {}
    void setActiveBgm(bool) override {}
    void setActiveSE(bool) override {}
    void pauseAll() override { log.push_back(true); }
    void unPauseAll() override { log.push_back(false); }
    std::vector<bool> log;  // true: paused, false: going on
};

class GameAdsManagerTest : public TestSupport::SaveStoreFixture {
protected:
    // The manual clock goes in before the trusted clock is reset, so that nothing after the reset
    // reads real time. The manager is fetched but not initialized here: a test can still choose
    // the no-ads flag or make loads fail before the first load goes out.
    void SetUp() override {
        SaveStoreFixture::SetUp();
        TestSupport::loadGameTablesOnce();
        loadStringsOnce();
        m_clock = std::make_shared<Engine::ManualClockSource>(
            *Engine::DateTime::fromParts(2025, 3, 7, 9, 0, 0, 0, Engine::DateTimeKind::Utc));
        Engine::Clocks::setSource(m_clock);
        Engine::TrustedClock::reset();
        Engine::AdNetwork::instance().reset();
        Engine::ServiceDispatcher::clear();
        online(true);
        User::instance().initialize();
        m_ads = GameAdsManager::instance();
    }
    // Queued answers are cleared before the fixture goes away, because callbacks made by answer()
    // hold a pointer to it. The reachability override and the clock source are also global and
    // would otherwise carry over into the next test.
    void TearDown() override {
        Engine::Network::clearOverride();
        Engine::ServiceDispatcher::clear();
        Engine::AdNetwork::instance().reset();
        Engine::TrustedClock::reset();
        Engine::Clocks::setSource(nullptr);
        SaveStoreFixture::TearDown();
    }
    static void loadStringsOnce() {
        // The initializer of a function-local static runs once per process, so the string table is
        // read for the first test only and stays loaded for the later ones.
        static bool loaded = [] {
            std::ifstream in(TestSupport::sourceDir() + "/Content/Data/Table/StringTable.json");
            std::stringstream text;
            text << in.rdbuf();
            LocalManager::instance()->loadJson(text.str());
            return true;
        }();
        (void)loaded;
    }
    static void online(bool reachable) {
        Engine::Network::overrideReachability(reachable ? Engine::eNetworkReachability::ReachableViaLocalAreaNetwork
                                                        : Engine::eNetworkReachability::NotReachable);
    }
    // One frame of 0.1 s: the service answers of the last frame arrive first, as in the game.
    void frame() {
        // Draining comes before the step, so an answer queued during this frame's step is not seen
        // until the next frame. That is why the tests run at least two frames between asking for
        // something and checking its outcome.
        Engine::ServiceDispatcher::drain();
        m_clock->advance(Engine::TimeSpan::fromMilliseconds(100));
        Engine::Driver::step(0.1f);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Runs three frames so the queued initialization answers can arrive before the check. It
    // returns void because ASSERT_TRUE can only be used in a function that returns nothing.
    void start(bool noAds = false) {
        m_ads->initialize(noAds);
        frames(3);
        ASSERT_TRUE(m_ads->adsInitialized());
    }
    // Appends instead of overwriting, so a request answered twice, or never, shows up in the
    // length of m_answers.
    GameAdsManager::ShowCallback answer() {
        return [this](bool value) { m_answers.push_back(value); };
    }
    // Builds the line the recorder writes for a toast from the loaded string table, so the tests
    // depend on text ids and not on wording.
    static std::string toast(int id) { return "toast " + LocalManager::instance()->getText(id); }

    std::shared_ptr<Engine::ManualClockSource> m_clock;
    TestSupport::PlatformScreensRecorder m_screens;
    GameAdsManager* m_ads = nullptr;
    std::vector<bool> m_answers;
};

TEST_F(GameAdsManagerTest, ARewardedAdGrantsOnlyWhenWatchedToItsEnd) {
    start();
    PausedSound sound;
    // Declared after the sound it points to, and so destroyed before it.
    ScopedService<ISoundService> soundInstalled(&sound);
    m_ads->showAds(eAdsSystem::AquariumFeed, answer());
    EXPECT_TRUE(m_ads->isShowing());
    EXPECT_EQ(sound.log, std::vector<bool>{true});  // the sound holds while the ad is up
    frames(2);
    EXPECT_EQ(m_answers, std::vector<bool>{true});
    EXPECT_EQ(sound.log, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_screens.log, (std::vector<std::string>{"loading", "loading end"}));
    EXPECT_FALSE(m_ads->isShowing());
    EXPECT_TRUE(m_ads->isClosed());

    // Left before the reward: no, with the "ad stopped" toast.
    frames(2);
    // The two frames just run give the unit time to load its next ad. Clearing the log drops the
    // first ad's screens, so the check below sees the second ad alone.
    m_screens.log.clear();
    Engine::AdNetwork::instance().setShowOutcome(Engine::eAdShowOutcome::Skipped);
    m_ads->showAds(eAdsSystem::AquariumFeed, answer());
    frames(2);
    EXPECT_EQ(m_answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_screens.log, (std::vector<std::string>{"loading", "loading end", toast(2066)}));
    // A skipped ad was still shown, so it counts like the one watched to its end.
    EXPECT_EQ(Engine::AdNetwork::instance().showCount(kReward), 2);
}

TEST_F(GameAdsManagerTest, RefusalsAnswerFalseWithTheirToasts) {
    start();
    // No internet: the framework refuses before any unit.
    online(false);
    m_ads->showAds(eAdsSystem::CompleteQuest, answer());
    // No frame runs between the request and this check: a refusal is answered inside showAds()
    // itself.
    EXPECT_EQ(m_answers, std::vector<bool>{false});
    EXPECT_EQ(m_screens.log.back(), toast(2065));

    // None loaded: the unit is asked to load and the answer is the "none available" toast.
    online(true);
    Engine::AdNetwork::instance().failLoads("no fill");
    // start() had already loaded an ad. This request fails, and once the failure has arrived the
    // unit no longer counts as loaded, which is the state the next refusal needs.
    m_ads->mediationRewarded()->request();
    frames(2);
    ASSERT_FALSE(m_ads->isRewardLoaded());
    m_ads->showAds(eAdsSystem::CompleteQuest, answer());
    EXPECT_EQ(m_answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(m_screens.log.back(), toast(2068));

    // An interstitial never toasts, and offline it shows nothing at all.
    m_screens.log.clear();
    online(false);
    m_ads->showAds(eAdsSystem::ExitAquarium, answer());
    EXPECT_EQ(m_answers.back(), false);
    EXPECT_TRUE(m_screens.log.empty());
}

TEST_F(GameAdsManagerTest, ADisplayFailureAnswersTheCallerWithTheFailedToast) {
    start();
    Engine::AdNetwork::instance().setShowOutcome(Engine::eAdShowOutcome::Failed);
    m_ads->showAds(eAdsSystem::Upgrade, answer());
    frames(2);
    EXPECT_EQ(m_answers, std::vector<bool>{false});
    EXPECT_EQ(m_screens.log.back(), toast(2068));
    // Manager and unit each keep their own showing state, and both must be dropped after a
    // failure. A manager that still believed an ad was up would refuse the next request.
    EXPECT_FALSE(m_ads->isShowing());
    EXPECT_FALSE(m_ads->mediationRewarded()->isShowing());
    // The unit loads again for the next ad.
    frames(2);
    EXPECT_TRUE(m_ads->isRewardLoaded());
}

TEST_F(GameAdsManagerTest, NoAdsPlayersSkipOnlyThePlacementsThatSaySo) {
    start(true);
    EXPECT_EQ(Engine::AdNetwork::instance().loadCount(kReward), 0);  // nothing loads at start
    // Row 2 (shop free gold) does not follow the no-ads flag: the first try loads and answers Exhausted.
    m_ads->showAds(eAdsSystem::ShopFreeGold, answer());
    // With nothing loaded at start, this first request only triggers the load, taking the count
    // from 0 to 1. The same request succeeds two frames later, once the ad has arrived.
    EXPECT_EQ(m_answers, std::vector<bool>{false});
    EXPECT_EQ(Engine::AdNetwork::instance().loadCount(kReward), 1);
    frames(2);
    m_ads->showAds(eAdsSystem::ShopFreeGold, answer());
    frames(2);
    EXPECT_EQ(m_answers, (std::vector<bool>{false, true}));
    // Row 5 does: false at once, nothing shown.
    m_ads->showAds(eAdsSystem::AquariumFeed, answer());
    EXPECT_EQ(m_answers.back(), false);
    EXPECT_EQ(Engine::AdNetwork::instance().showCount(kReward), 1);

    m_ads->noAds();
    EXPECT_TRUE(User::instance().userInfo().isNoAds());
    EXPECT_TRUE(m_ads->isNoAds());
}

TEST_F(GameAdsManagerTest, AnAdWhileAnotherIsUpAndUnitKindsWithoutAShowAnswerFalse) {
    start();
    m_ads->showAds(eAdsSystem::AquariumFeed, answer());
    m_ads->showAds(eAdsSystem::HatcheryFeed, answer());
    // The refusal of the second request comes first, while the first ad is still up; that ad's own
    // true follows after the frames, giving false, true.
    EXPECT_EQ(m_answers, std::vector<bool>{false});
    EXPECT_TRUE(m_ads->isShowing());
    frames(2);
    EXPECT_EQ(m_answers, (std::vector<bool>{false, true}));

    // A placement whose row names a native or rewarded-interstitial unit still hears back.
    auto* row = const_cast<AdsSystemRow*>(
        GameTableManager::instance().getRow<AdsSystemRow>(eTable::AdsSystem, static_cast<int>(eAdsSystem::RodBuff)));
    ASSERT_NE(row, nullptr);
    // The row belongs to the game tables, which are loaded once and shared with later tests, so
    // the original unit has to be put back. The loop uses EXPECT and not ASSERT: an ASSERT that
    // failed there would leave the test before the restore.
    const auto kept = row->adsUnit;
    for (auto kind : {Corvex::AdsUnit::eUnit::Native, Corvex::AdsUnit::eUnit::RewardedInterstitial,
                      Corvex::AdsUnit::eUnit::Banner}) {
        row->adsUnit = kind;
        m_ads->showAds(eAdsSystem::RodBuff, answer());
        EXPECT_EQ(m_answers.back(), false) << static_cast<int>(kind);
    }
    row->adsUnit = kept;
    // Two answers from the first part plus one for each of the three unit kinds.
    EXPECT_EQ(m_answers.size(), 5u);
}

TEST_F(GameAdsManagerTest, FailedLoadsBackOffTwoFourEightSixteenThirtyTwoThenSixtyFourSeconds) {
    EXPECT_EQ(MediationAd::retryDelay(1), 2.0f);
    // The delay doubles with each attempt, 2 to the power of n, and stays at 64 from the sixth on.
    EXPECT_EQ(MediationAd::retryDelay(6), 64.0f);
    EXPECT_EQ(MediationAd::retryDelay(9), 64.0f);
    Engine::AdNetwork::instance().failLoads("no fill");
    start();
    // Load n+1 follows failure n after its delay plus the frame the failure takes to arrive; the gaps are
    // measured in frames of 0.1 s from the second load on (the first failure came during start()).
    std::vector<int> gaps;
    int frameCount = 0;
    int loads = Engine::AdNetwork::instance().loadCount(kInterstitial);
    ASSERT_EQ(loads, 1);
    // frameCount restarts at each load, so 3000 limits a single gap, not the whole run. The
    // longest expected gap is about 641 frames; if loading stalls, the loop ends and the size
    // check below reports it.
    while (gaps.size() < 7 && frameCount < 3000) {
        frame();
        ++frameCount;
        const int now = Engine::AdNetwork::instance().loadCount(kInterstitial);
        if (now != loads) {
            gaps.push_back(frameCount);
            frameCount = 0;
            loads = now;
        }
    }
    const std::vector<int> seconds{2, 4, 8, 16, 32, 64, 64};
    ASSERT_EQ(gaps.size(), seconds.size());
    // Part of the first 2 s wait may already have passed inside start(), so this gap has only an
    // upper limit of 21 frames. The later ones are measured whole, for example 4 s as 41 frames,
    // give or take one.
    EXPECT_LE(gaps[0], seconds[0] * 10 + 1);
    for (size_t i = 1; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], seconds[i] * 10 + 1, 1) << i;
    // The seventh gap ends when load 8 goes out. Loads 1 to 7 have failed by then, and the answer
    // to load 8 has not arrived yet.
    EXPECT_EQ(m_ads->mediationInterstitial()->retryAttempt(), 7);

    // A good load resets the count.
    Engine::AdNetwork::instance().failLoads("");
    // 700 frames are 70 s, enough to sit out a full 64 s wait that may still lie ahead and to
    // receive the answer of the load after it.
    frames(700);
    EXPECT_EQ(m_ads->mediationInterstitial()->retryAttempt(), 0);
    EXPECT_TRUE(Engine::AdNetwork::instance().isLoaded(kInterstitial));
}

TEST_F(GameAdsManagerTest, ButtonsWaitForARewardedAdUntilLoadedOfflineOrTimedOut) {
    Engine::AdNetwork::instance().failLoads("no fill");
    start();
    auto* owner = Engine::Object::create("Button")->addComponent<Engine::Component>();
    std::vector<Result> results;
    auto record = [&results](Result r) { results.push_back(r); };

    m_ads->asyncRewardLoaded(owner, record);
    m_ads->asyncRewardLoaded(owner, record);  // already waiting: no second answer
    // 4.9 s in total, just short of the 5 s limit. The eight frames after it bring the wait to 5.7
    // s.
    frames(49);
    EXPECT_TRUE(results.empty());
    frames(8);  // the first check after 5 s
    EXPECT_EQ(results, std::vector<Result>{Result::TimeOut});

    // Offline while waiting.
    m_ads->stopRewardLoaded(owner);
    m_ads->asyncRewardLoaded(owner, record);
    online(false);
    frames(6);
    // InternetReachable is the result reported when the network is not reachable. It arrives
    // within 0.6 s, long before the 5 s limit.
    EXPECT_EQ(results, (std::vector<Result>{Result::TimeOut, Result::InternetReachable}));

    // Loaded: at once.
    online(true);
    Engine::AdNetwork::instance().failLoads("");
    m_ads->stopRewardLoaded(owner);
    m_ads->asyncRewardLoaded(owner, record);
    frames(20);
    ASSERT_TRUE(m_ads->isRewardLoaded());
    EXPECT_EQ(results.back(), Result::Done);
    m_ads->stopRewardLoaded(owner);
    m_ads->asyncRewardLoaded(owner, record);
    // The fourth answer came inside the call, with no frame run since: an ad that is already
    // loaded needs no waiting.
    EXPECT_EQ(results.size(), 4u);

    // Stopped: never answers.
    Engine::AdNetwork::instance().show(kReward, {});
    Engine::AdNetwork::instance().failLoads("no fill");
    frames(2);
    m_ads->stopRewardLoaded(owner);
    m_ads->asyncRewardLoaded(owner, record);
    m_ads->stopRewardLoaded(owner);
    frames(80);
    EXPECT_EQ(results.size(), 4u);
}

TEST_F(GameAdsManagerTest, ConsentFormAndDebuggingScreenComeFromTheNetwork) {
    start();
    // An empty optional does not compare equal to false, so the check fails if the callback never
    // ran, not only if it reported consent.
    std::optional<bool> given;
    Engine::AdNetwork::instance().setConsentAnswer(false);
    m_ads->showConsentForm([&given](bool g) { given = g; });
    frames(2);
    EXPECT_EQ(given, false);
    const std::string text = m_ads->showMediationDebugger();
    EXPECT_NE(text.find("consent refused"), std::string::npos);
    EXPECT_NE(text.find(std::string(kReward) + ": loaded"), std::string::npos);
}

TEST_F(GameAdsManagerTest, ThePlayersNoAdsFlagReachesTheManagerThroughTheRegistry) {
    start();
    GameServices::setNoAds(true);
    EXPECT_TRUE(m_ads->isNoAds());
    GameServices::setNoAds(false);
    EXPECT_FALSE(m_ads->isNoAds());
}

TEST_F(GameAdsManagerTest, NetworkEventsFromAnotherThreadReachTheCallerOnTheMainThread) {
    start();
    auto* rewarded = m_ads->mediationRewarded();
    auto* interstitial = m_ads->mediationInterstitial();
    std::vector<std::string> results;
    auto record = [&results](const char* unit) {
        return [&results, unit](Corvex::eAdsShowResult s, Corvex::eAdsPlayResult p) {
            results.push_back(std::string(unit) + " " + std::to_string(static_cast<int>(s)) + "/" +
                              std::to_string(static_cast<int>(p)));
        };
    };
    ASSERT_TRUE(rewarded->show(record("reward")));
    ASSERT_TRUE(interstitial->show(record("interstitial")));
    Engine::ServiceDispatcher::clear();  // the stand-in's own answers are dropped: the thread below speaks
    std::thread network([&] {
        rewarded->onAdReceivedReward();
        rewarded->onAdHidden();
        interstitial->onAdHidden();  // left early: an interstitial still answers Done
    });
    network.join();
    EXPECT_TRUE(results.empty());  // nothing runs on the network's thread
    // Steps the driver without draining the dispatcher, so these answers do not depend on the
    // dispatcher queue cleared above. The join before it ensures the other thread's events have
    // all been handed over.
    Engine::Driver::step(0.1f);
    // Each entry reads show result/play result, where play result 1 is Done and 3 is Stop. The
    // interstitial comes first although its event was raised last, so the order of answers is not
    // the order of events.
    EXPECT_EQ(results, (std::vector<std::string>{"interstitial 0/1", "reward 0/1"}));
    EXPECT_FALSE(rewarded->isShowing());

    // Hidden without the reward: Stop, and the reward flag of the last ad does not carry over.
    frames(2);
    ASSERT_TRUE(rewarded->show(record("reward")));
    Engine::ServiceDispatcher::clear();
    std::thread([&] { rewarded->onAdHidden(); }).join();
    Engine::Driver::step(0.1f);
    EXPECT_EQ(results.back(), "reward 0/3");
}

TEST_F(GameAdsManagerTest, TheInSceneAdLoadsAndSitsOnItsBoardWhereSupported) {
    // Not supported: every call does nothing.
    start();
    m_ads->requestNative();
    frames(2);
    EXPECT_FALSE(m_ads->isNativeLoaded());

    Engine::AdNetwork::instance().reset();
    Engine::AdNetwork::instance().setSupportsInSceneAds(true);
    auto* fresh = GameAdsManager::instance();
    // Destroying the old manager makes instance() build a new one, which then starts with in-scene
    // ads supported. m_ads must be fetched again, since the old pointer is no longer valid.
    Engine::Object::destroyImmediate(fresh->object());
    m_ads = GameAdsManager::instance();
    start();
    ASSERT_TRUE(m_ads->supportNativeAds());
    auto* board = Engine::Object::create("AdBoard");
    m_ads->applyNativeTransform();  // nothing loaded yet: nothing to place
    m_ads->requestNative();
    ASSERT_EQ(m_ads->displayNative()->requestedAspectRatios().size(), 1u);
    EXPECT_EQ(m_ads->displayNative()->requestedAspectRatios()[0].x, 1);
    frames(2);
    ASSERT_TRUE(m_ads->isNativeLoaded());
    // The placement is only stored here and takes effect in applyNativeTransform(). Of these
    // values, -0.1 comes out as the local z position and 3.2 as the local x scale, with the board
    // as parent.
    m_ads->setNativeTransformData(0.0f, 0.0f, -0.1f, 0.0f, 0.0f, 0.0f, 1.0f, 3.2f, board);
    m_ads->applyNativeTransform();
    m_ads->showNative();
    Engine::Object* ad = m_ads->displayNative()->inGameAd();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->parent(), board);
    EXPECT_FLOAT_EQ(ad->transform()->localScale().x, 3.2f);
    EXPECT_FLOAT_EQ(ad->transform()->localPosition().z, -0.1f);
    EXPECT_TRUE(ad->activeSelf());
    m_ads->unloadNative();
    EXPECT_FALSE(m_ads->isNativeLoaded());
}

}  // namespace
