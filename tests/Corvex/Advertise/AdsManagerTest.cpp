/*
 * Checks how the adverts manager picks a unit from a package, answers through callbacks and tracks
 * what is showing. Most selection tests use FakeUnit, whose readiness and ending the test
 * controls; the last test uses network units on Engine::AdNetwork instead. There, loads and
 * endings wait in Engine::ServiceDispatcher until drain() is called, so the order of show and
 * drain decides what can be observed. The fixture resets the shared services before each test and
 * collects the callback answers in m_answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Corvex/Advertise/AdsManager.h"
#include "Corvex/Advertise/AdsNetworkUnit.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "tests/support/EngineFixture.h"

namespace {

using Corvex::AdsUnit;
using Corvex::eAdsPlayResult;
using Corvex::eAdsShowResult;

// A unit whose readiness the test sets; it records what the package asked of it.
class FakeUnit : public AdsUnit {
public:
    // Starts as not ready and stays as the test sets it: neither request() nor show() changes it.
    bool loaded = false;
    int requests = 0;
    int shows = 0;

    eCom comType() const override { return eCom::MediationAd; }
    eUnit unitType() const override { return eUnit::Reward; }
    bool isLoaded() const override { return loaded; }
    // The base method runs too, so the unit's own bookkeeping stays the same as for a real unit,
    // and the counter is added on top.
    void request() override {
        AdsUnit::request();
        ++requests;
    }
    // The callback is handed to the base class, and the unit then counts as showing until finish()
    // reports. Returning true tells the package that this unit took the show.
    bool show(Callback callback) override {
        AdsUnit::show(std::move(callback));
        ++shows;
        return true;
    }
    // Stands for the end of the advert. The show part is fixed to Show, since the advert did
    // appear; only the play part varies.
    void finish(eAdsPlayResult play) { reportResult(eAdsShowResult::Show, play); }
};

using RewardUnit = Corvex::AdsNetworkUnit<AdsUnit::eCom::MediationAd, AdsUnit::eUnit::Reward>;
using BannerUnit = Corvex::AdsNetworkUnit<AdsUnit::eCom::DisplayAd, AdsUnit::eUnit::Banner>;

// The using lines make these manager members callable from the tests.
class TestAdsManager : public Corvex::AdsManager<TestAdsManager> {
public:
    using AdsManager::addPackage;
    using AdsManager::addUnit;
    using AdsManager::getUnit;
    using AdsManager::isShowing;
};

struct Answer {
    eAdsShowResult show;
    eAdsPlayResult play;
};

class AdsFixture : public TestSupport::EngineFixture {
protected:
    // The network, the dispatcher queue and the manager outlive a single test, so they are put
    // into a known state here, before initialize() runs.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::AdNetwork::instance().reset();
        Engine::ServiceDispatcher::clear();
        // Fixes the reachability, so the results do not depend on the connection of the machine
        // that runs the tests.
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        m_manager = TestAdsManager::instance();
        m_manager->initialize(false);
    }
    // Drops the override and the queued work before the base fixture tears the engine down, so
    // nothing queued by this test runs in a later one.
    void TearDown() override {
        Engine::Network::clearOverride();
        Engine::ServiceDispatcher::clear();
        EngineFixture::TearDown();
    }

    // The returned callback writes to this fixture, so it must not be called after the test has
    // ended.
    AdsUnit::Callback record() {
        return [this](eAdsShowResult s, eAdsPlayResult p) { m_answers.push_back({s, p}); };
    }
    // The cast is unchecked, so pass only ids that came from addUnit<FakeUnit>.
    FakeUnit* fake(int uuid) { return static_cast<FakeUnit*>(m_manager->getUnit(uuid)); }

    TestAdsManager* m_manager = nullptr;
    std::vector<Answer> m_answers;
};

TEST_F(AdsFixture, PackageTriesEachUnitOnceFromTheOneAfterTheLastTried) {
    int package = m_manager->addPackage<Corvex::AdsPackage>();
    EXPECT_EQ(package, 1);
    int a = m_manager->addUnit<FakeUnit>(package, "app", "A");
    int b = m_manager->addUnit<FakeUnit>(package, "app", "B");
    int c = m_manager->addUnit<FakeUnit>(package, "app", "C");
    EXPECT_EQ(fake(a)->object()->name(), "FakeUnit");
    EXPECT_EQ(fake(a)->object()->parent(), m_manager->object());
    fake(c)->loaded = true;

    // A and B are not loaded, so each is asked for a fill and passed over, and C is shown, all
    // within this one call.
    m_manager->show(package, record());
    EXPECT_EQ(fake(a)->requests, 1);
    EXPECT_EQ(fake(b)->requests, 1);
    EXPECT_EQ(fake(c)->shows, 1);
    EXPECT_TRUE(m_manager->isShowing());
    EXPECT_TRUE(m_answers.empty());  // the unit answers when its advert ends

    // The end of the advert delivers the single answer and clears the showing state.
    fake(c)->finish(eAdsPlayResult::Done);
    ASSERT_EQ(m_answers.size(), 1u);
    EXPECT_EQ(m_answers[0].show, eAdsShowResult::Show);
    EXPECT_EQ(m_answers[0].play, eAdsPlayResult::Done);
    EXPECT_FALSE(m_manager->isShowing());

    // The next show starts with A again.
    fake(a)->loaded = true;
    // C was the last unit tried, so the search wraps round to A. C is still loaded, and its count
    // staying at 1 shows that the order decided and not readiness alone.
    m_manager->show(package, record());
    EXPECT_EQ(fake(a)->shows, 1);
    EXPECT_EQ(fake(c)->shows, 1);
}

TEST_F(AdsFixture, FailuresAnswerThroughTheCallbackWithNone) {
    int package = m_manager->addPackage<Corvex::AdsPackage>();
    int only = m_manager->addUnit<FakeUnit>(package, "app", "X");
    m_manager->show(package, record());
    EXPECT_EQ(fake(only)->requests, 1);
    // No package has this id, so the manager answers without reaching a unit.
    m_manager->show(999, record());
    Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);
    // With the unit ready, the missing network is the one thing left that can stop this show.
    fake(only)->loaded = true;
    m_manager->show(package, record());
    EXPECT_EQ(fake(only)->shows, 0);  // no network: no unit is touched
    EXPECT_EQ(fake(only)->requests, 1);
    // The answers come in the order of the three show() calls, and the size is asserted first
    // because the next lines index into the vector.
    ASSERT_EQ(m_answers.size(), 3u);
    EXPECT_EQ(m_answers[0].show, eAdsShowResult::Exhausted);
    EXPECT_EQ(m_answers[1].show, eAdsShowResult::InvalidPackage);
    EXPECT_EQ(m_answers[2].show, eAdsShowResult::InternetNotRechable);
    for (const auto& answer : m_answers) EXPECT_EQ(answer.play, eAdsPlayResult::None);
    m_manager->show(999, nullptr);  // no callback: nothing to report, nothing breaks
}

TEST_F(AdsFixture, AUnitShownWithoutACallbackStopsShowingWhenItsAdvertEnds) {
    int package = m_manager->addPackage<Corvex::AdsPackage>();
    int unit = m_manager->addUnit<FakeUnit>(package, "app", "X");
    fake(unit)->loaded = true;
    // Without a callback there is nobody to tell, but the end of the advert must still clear the
    // showing flag of both the unit and the manager.
    m_manager->show(package, nullptr);
    EXPECT_TRUE(fake(unit)->isShowing());
    fake(unit)->finish(eAdsPlayResult::Done);
    EXPECT_FALSE(fake(unit)->isShowing());
    EXPECT_FALSE(m_manager->isShowing());
}

TEST_F(AdsFixture, NoAdsFlagAndIdCounterFollowInitialize) {
    m_manager->initialize(true);
    EXPECT_TRUE(m_manager->isNoAds());
    m_manager->initialize(false);
    EXPECT_FALSE(m_manager->isNoAds());
    // initialize() restarts the counter, and packages and units draw from the same one: the
    // package gets 1 and the unit 2.
    EXPECT_EQ(m_manager->addPackage<Corvex::AdsPackage>(), 1);
    EXPECT_EQ(m_manager->addUnit<FakeUnit>(1, "app", "u"), 2);
}

TEST_F(AdsFixture, NetworkUnitsPlayOnTheLocalAdNetwork) {
    auto& network = Engine::AdNetwork::instance();
    int package = m_manager->addPackage<Corvex::AdsPackage>();
    int reward = m_manager->addUnit<RewardUnit>(package, "app", "reward-1");
    m_manager->addUnit<BannerUnit>(0, "app", "banner-1");
    // Adding the unit is enough to start its load; draining lets that load complete, with no
    // request() from the test.
    Engine::ServiceDispatcher::drain();
    EXPECT_TRUE(network.isLoaded("reward-1"));
    EXPECT_NE(m_manager->getUnit<RewardUnit>(AdsUnit::eCom::MediationAd, AdsUnit::eUnit::Reward), nullptr);
    // Asking for the banner's types as a RewardUnit answers null and not a pointer of the wrong
    // class.
    EXPECT_EQ(m_manager->getUnit<RewardUnit>(AdsUnit::eCom::DisplayAd, AdsUnit::eUnit::Banner), nullptr);

    // The outcome changes only the play result. The show result stays Show even for Failed,
    // because the unit did accept the show.
    struct Case {
        Engine::eAdShowOutcome outcome;
        eAdsPlayResult play;
    } cases[] = {{Engine::eAdShowOutcome::Completed, eAdsPlayResult::Done},
                 {Engine::eAdShowOutcome::Skipped, eAdsPlayResult::Stop},
                 {Engine::eAdShowOutcome::Failed, eAdsPlayResult::Fail}};
    for (const auto& c : cases) {
        // Removes the previous round's answer, so that index 0 belongs to this one.
        m_answers.clear();
        network.setShowOutcome(c.outcome);
        m_manager->show(package, record());
        // The advert ends only in the drain that follows, so this is the moment when the unit can
        // be seen showing.
        EXPECT_TRUE(m_manager->getUnit(reward)->isShowing());
        Engine::ServiceDispatcher::drain();  // the advert ends and the next one is asked for
        ASSERT_EQ(m_answers.size(), 1u);
        EXPECT_EQ(m_answers[0].show, eAdsShowResult::Show);
        EXPECT_EQ(m_answers[0].play, c.play);
        EXPECT_FALSE(m_manager->getUnit(reward)->isShowing());
        // Completes the load requested when the advert ended; without it the next round could find
        // the unit not ready.
        Engine::ServiceDispatcher::drain();
    }
    EXPECT_EQ(network.showCount("reward-1"), 3);

    // An empty network: the package is exhausted and asks for a new fill.
    network.failLoads("no fill");
    // failLoads() affects later loads, so the fill from the last round can still be shown. The
    // drain then ends that advert and lets its reload fail, which leaves the unit empty for the
    // second show().
    m_manager->show(package, record());  // the last fill is still there
    Engine::ServiceDispatcher::drain();
    m_answers.clear();
    m_manager->show(package, record());
    // Exhausted arrives inside show() itself, so no drain is needed before this check.
    ASSERT_EQ(m_answers.size(), 1u);
    EXPECT_EQ(m_answers[0].show, eAdsShowResult::Exhausted);
}

}  // namespace
