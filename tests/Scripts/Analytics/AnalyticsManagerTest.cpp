/*
 * Checks event logging and remote configuration together, with a temporary data folder, a manual
 * clock and a small local HTTP server. start() initializes the manager and runs queued answers
 * until nothing is left; after that, events can be read back as JSON lines from a file and
 * settings through GameRemoteConfig. A setting comes from the last good fetched document first,
 * then from the settings file, then from the registered default. Calling resetServices() and
 * start() again plays a second run of the game, because the data folder survives the reset.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Paths.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Services/AnalyticsService.h"
#include "Engine/Services/RemoteConfig.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Storage/DataFiles.h"
#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Analytics/AnalyticsManager.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/Analytics/AnniversaryFishRemoteSetting.h"
#include "Scripts/Analytics/RemoteKeys.h"
#include "Scripts/Services/GameRemoteConfig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

namespace {

class AnalyticsManagerTest : public TestSupport::EngineFixture {
protected:
    // The data folder is redirected before the services are reset and used, so their files land in
    // this test's own directory.
    void SetUp() override {
        EngineFixture::SetUp();
        m_dir = TestSupport::makeTempDir("analytics");
        Engine::Paths::setDataDir(m_dir);
        m_clock = std::make_shared<Engine::ManualClockSource>(
            *Engine::DateTime::fromParts(2025, 3, 7, 9, 0, 0, 0, Engine::DateTimeKind::Utc));
        Engine::Clocks::setSource(m_clock);
        Engine::TrustedClock::reset();
        resetServices();
    }
    void TearDown() override {
        // The server goes first: its thread reads members of this fixture and has to be joined
        // before they are destroyed. Removing the folder with an error code means a failed
        // deletion neither throws nor fails the test.
        stopServer();
        resetServices();
        Engine::TrustedClock::reset();
        Engine::Clocks::setSource(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
        EngineFixture::TearDown();
    }
    // Requests still running are finished and their completions delivered before anything is
    // reset, so a late completion from the previous run cannot write into the fresh state.
    static void resetServices() {
        Engine::HttpClient::instance().waitIdle(10.0);
        Engine::HttpClient::instance().dispatchCompletions();
        Engine::ServiceDispatcher::clear();
        AnalyticsManager::reset();
        Engine::AnalyticsService::instance().reset();
        Engine::RemoteConfig::instance().reset();
        GameRemoteConfig::clear();
    }
    // Runs the service answers and HTTP completions until nothing is left, as the frame loop would.
    static void settle() {
        // Either call may queue work for the other, for example a finished download that leads to
        // a service answer, so one pass is not enough. The loop ends on a round that ran nothing
        // with nothing pending, and gives up after 20 rounds.
        for (int i = 0; i < 20; ++i) {
            Engine::HttpClient::instance().waitIdle(10.0);
            const int ran = Engine::HttpClient::instance().dispatchCompletions() + Engine::ServiceDispatcher::drain();
            if (ran == 0 && Engine::ServiceDispatcher::pendingCount() == 0) return;
        }
    }
    // The callback writes to a local variable, so it has to run before this returns; settle() sees
    // to that.
    void start() {
        bool called = false;
        AnalyticsManager::initialize([&called] { called = true; });
        settle();
        ASSERT_TRUE(called);
    }
    // Without an events file the loop reads nothing and the result is empty. A line that is not
    // complete JSON makes parse() throw, so this also checks that an event never spreads over two
    // lines.
    std::vector<nlohmann::json> lines() const {
        std::ifstream in(m_dir + "/" + Engine::AnalyticsService::kEventsFile);
        std::vector<nlohmann::json> out;
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    void writeSettings(const nlohmann::json& settings) {
        ASSERT_TRUE(Engine::DataFiles::writeText(Engine::RemoteConfig::kSettingsFile, settings.dump()));
    }
    void startServer() {
        m_server.Get("/config.json", [this](const httplib::Request&, httplib::Response& res) {
            // Runs on the server's thread. m_fail is atomic so a test can switch it while the
            // server is up; m_document is a plain string and may be changed only while no request
            // is under way.
            if (m_fail) {
                res.status = 500;
                return;
            }
            res.set_content(m_document, "application/json");
        });
        // Binding happens before the thread starts, so the port is known as soon as this returns.
        // The wait for is_running() ensures that a later stop() meets a server that is really
        // listening and the join can finish.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(m_port, 0);
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    void stopServer() {
        // After a join the thread is no longer joinable, so TearDown can call this again when a
        // test has already stopped the server, or never started one.
        if (!m_thread.joinable()) return;
        m_server.stop();
        m_thread.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/config.json"; }

    std::string m_dir;
    std::shared_ptr<Engine::ManualClockSource> m_clock;
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::string m_document;
    std::atomic<bool> m_fail{false};
};

TEST_F(AnalyticsManagerTest, BucketsHaveInclusiveUpperBounds) {
    // Values on both sides of a limit pin it down: 1000 still belongs to the first bucket and 1001
    // to the second. Negative gold falls into the lowest bucket.
    const std::pair<int64_t, const char*> gold[] = {
        {-5, "0 ~ 1000"},          {1000, "0 ~ 1000"},       {1001, "1001 ~ 5000"},     {10000, "5001 ~ 10000"},
        {10001, "10001 ~ 30000"},  {50000, "30001 ~ 50000"}, {70000, "50001 ~ 70000"},  {100000, "70001 ~ 100000"},
        {200000, "100001 ~ 200000"}, {200001, "200001 ~"}};
    for (const auto& [value, label] : gold) EXPECT_EQ(AnalyticsManager::goldBucket(value), label) << value;
    const std::pair<int64_t, const char*> fish[] = {{5, "0 ~ 5"},       {6, "6 ~ 10"},       {20, "11 ~ 20"},
                                                    {21, "21 ~ 50"},    {100, "51 ~ 100"},   {200, "101 ~ 200"},
                                                    {500, "201 ~ 500"}, {1000, "501 ~ 1000"}, {1001, "1001 ~"}};
    for (const auto& [value, label] : fish) EXPECT_EQ(AnalyticsManager::caughtFishBucket(value), label) << value;
    const std::pair<int, const char*> levels[] = {{0, "0 ~ 2"},   {2, "0 ~ 2"},   {3, "3 ~ 3"},   {4, "4 ~ 10"},
                                                  {10, "4 ~ 10"}, {11, "11 ~ 20"}, {30, "21 ~ 30"}, {31, "31 ~ 40"},
                                                  {50, "41 ~ 50"}, {60, "51 ~ 60"}};
    for (const auto& [value, label] : levels) EXPECT_EQ(AnalyticsManager::upgradeBand(value), label) << value;
    // Upgrade levels above 60 and PvP levels above 120 have no band and give an empty result,
    // unlike gold and fish, whose last bucket is open-ended.
    EXPECT_FALSE(AnalyticsManager::upgradeBand(61));
    const std::pair<int, const char*> pvp[] = {{1, "1~10"},    {10, "1~10"},     {11, "11~30"},  {50, "31~50"},
                                               {80, "51~80"},  {100, "81~100"},  {110, "101~110"}, {120, "111~120"}};
    for (const auto& [value, label] : pvp) EXPECT_EQ(AnalyticsManager::pvpLevelBand(value), label) << value;
    EXPECT_FALSE(AnalyticsManager::pvpLevelBand(121));
}

TEST_F(AnalyticsManagerTest, EventsBeforeTheServiceIsUpAreLostThenEachIsOneLineInTheFile) {
    AnalyticsManager::Service service;
    GameServices::logEvent(eAnalyticsEvent::EventTutorialAllComplete);  // not ready: dropped
    GameServices::setUserPropertyGold(10);
    start();
    ASSERT_TRUE(AnalyticsManager::initialized());
    GameServices::logEvent(eAnalyticsEvent::EventAds, eAnalyticsParameter::AdsReward,
                           eAnalyticsParameterValue::AdsRewardFeed);
    GameServices::logEvent("EventCatalogFish_3");
    AnalyticsManager::logUserPVPPlayLevelEvent(121);  // above the bands: nothing
    AnalyticsManager::logUserPVPPlayLevelEvent(15);
    AnalyticsManager::logEvent("EventFishing", "Quote", "say \"hi\"\n");
    GameServices::setUserPropertyGold(1001);
    GameServices::setUserPropertyUpgrade(eAnalyticsUserPropertyName::UserUpgradeRod, 61);
    GameServices::setUserPropertyUpgrade(eAnalyticsUserPropertyName::UserUpgradeReel, 3);

    const auto all = lines();
    // Four lines: the call before start() was dropped, PvP level 121 has no band, and user
    // properties write no line.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]["event"], "EventAds");
    EXPECT_EQ(all[0]["parameters"]["AdsReward"], "AdsRewardFeed");
    // An exact match is possible because the manual clock has not moved since the event.
    EXPECT_EQ(all[0]["time"], Engine::DateTimeText::toIso8601(Engine::TrustedClock::utcNow()));
    EXPECT_EQ(all[1]["event"], "EventCatalogFish_3");
    EXPECT_TRUE(all[1]["parameters"].empty());
    EXPECT_EQ(all[2]["event"], "Pvp_Play");
    EXPECT_EQ(all[2]["parameters"]["Play_User_Level_Count"], "11~30");
    // The quotes and the line break come back unchanged, so they were escaped in the file and the
    // event stayed on one line.
    EXPECT_EQ(all[3]["parameters"]["Quote"], "say \"hi\"\n");
    auto& analytics = Engine::AnalyticsService::instance();
    EXPECT_EQ(analytics.userProperty("User_Gold"), "1001 ~ 5000");
    EXPECT_EQ(analytics.userProperty("User_Reel"), "3 ~ 3");
    // Level 61 lies above the last band, so the property is left unset and not given a wrong
    // label.
    EXPECT_FALSE(analytics.userProperty("User_Rod"));
}

TEST_F(AnalyticsManagerTest, AFailedDependencyCheckLeavesTheServiceOffForTheRun) {
    Engine::AnalyticsService::instance().setDependencyStatus(Engine::eDependencyStatus::UnavailableMissing);
    start();  // the callback still runs
    EXPECT_FALSE(AnalyticsManager::initialized());
    AnalyticsManager::logEvent(eAnalyticsEvent::EventMap);
    EXPECT_TRUE(lines().empty());
    // No defaults registered: every read gets the service's empty value.
    EXPECT_FALSE(GameRemoteConfig::getBool(RemoteKeys::NewbiePackage));
    // With the defaults registered this key reads 2, so 0 shows that they were not.
    EXPECT_EQ(GameRemoteConfig::getLong(RemoteKeys::PVPPacketVersionUpdateMessage), 0);
}

TEST_F(AnalyticsManagerTest, WithoutAnAddressTheDefaultsAndTheSettingsFileAnswer) {
    start();
    // The fallback passed in is true, yet the answer is false: a registered default wins over the
    // caller's fallback.
    EXPECT_FALSE(GameRemoteConfig::getBool(RemoteKeys::NewbiePackage, true));
    EXPECT_FALSE(GameRemoteConfig::getBool(RemoteKeys::HatcheryEvent, true));
    EXPECT_EQ(GameRemoteConfig::getLong(RemoteKeys::PVPPacketVersionUpdateMessage), 2);
    EXPECT_DOUBLE_EQ(GameRemoteConfig::getDouble(RemoteKeys::TROASMinimumRevenue), 0.01);
    EXPECT_EQ(GameRemoteConfig::getLong(RemoteKeys::InterstitialFishingSuccessCount), 5);
    const auto keys = RemoteKeys::defaults();
    ASSERT_EQ(keys.size(), 10u);
    EXPECT_EQ(keys.front().first, "TROAS_MinimumRevenue");
    EXPECT_EQ(keys.back().first, "ChristmasFish_Activate");

    resetServices();
    writeSettings({{"values", {{"HatcheryEvent", true}, {"PVP_Packet_Version_Update_Message", 3}}}});
    start();
    EXPECT_TRUE(GameRemoteConfig::getBool(RemoteKeys::HatcheryEvent));
    EXPECT_EQ(GameRemoteConfig::getLong(RemoteKeys::PVPPacketVersionUpdateMessage), 3);
    EXPECT_FALSE(GameRemoteConfig::getBool(RemoteKeys::LeviathanPackage, true));  // default
}

TEST_F(AnalyticsManagerTest, ADocumentFetchedFromTheAddressIsActivatedAndKeptWhenLaterFetchesFail) {
    startServer();
    // The Halloween value is itself JSON inside a string, so it is parsed a second time below.
    // With activate false, the fish listed in it, here 7, are the ones removed.
    m_document = R"({"NewbiePackage_Activate": true, "HalloweenFish_Activate": "{\"activate\": false, \"fishIds\": [7]}"})";
    writeSettings({{"address", address()}, {"values", {{"NewbiePackage_Activate", false}}}});
    start();
    // The settings file says false for this key and the document true, so true proves that the
    // fetched document wins.
    EXPECT_TRUE(GameRemoteConfig::getBool(RemoteKeys::NewbiePackage));
    auto seasonal = AnniversaryFishRemoteSetting::parse(GameRemoteConfig::getString(RemoteKeys::HalloweenFishActivate));
    ASSERT_TRUE(seasonal);
    EXPECT_TRUE(seasonal->removes(7));
    EXPECT_FALSE(seasonal->removes(8));
    EXPECT_EQ(Engine::RemoteConfig::instance().lastFetchInfo().status, Engine::RemoteConfig::eLastFetchStatus::Success);

    // The next start cannot reach the server: the last good document still answers.
    m_fail = true;
    // Clears the services in memory but leaves the data folder, so the next start finds the
    // document fetched before. The settings file still says false, so the true read below can only
    // come from that document.
    resetServices();
    start();
    EXPECT_EQ(Engine::RemoteConfig::instance().lastFetchInfo().status, Engine::RemoteConfig::eLastFetchStatus::Failure);
    EXPECT_TRUE(GameRemoteConfig::getBool(RemoteKeys::NewbiePackage));
}

TEST_F(AnalyticsManagerTest, AFailingOrDamagedServerLeavesTheDefaults) {
    startServer();
    m_fail = true;
    writeSettings({{"address", address()}});
    start();
    EXPECT_FALSE(GameRemoteConfig::getBool(RemoteKeys::NewbiePackage, true));
    EXPECT_EQ(GameRemoteConfig::getLong(RemoteKeys::PVPPacketVersionUpdateMessage), 2);

    m_fail = false;
    // Cut-off JSON delivered with a success status: the download works but the content cannot be
    // used, so the default 2 still answers.
    m_document = "[1, 2";
    resetServices();
    start();
    EXPECT_EQ(GameRemoteConfig::getLong(RemoteKeys::PVPPacketVersionUpdateMessage), 2);

    // m_port keeps its value, so the address in the settings file now points to a port where the
    // connection itself fails.
    stopServer();  // nobody listens at all
    resetServices();
    start();
    EXPECT_EQ(GameRemoteConfig::getLong(RemoteKeys::PVPPacketVersionUpdateMessage), 2);
    // None of the three runs received a usable document, so nothing may have been stored for a
    // later start to pick up.
    EXPECT_FALSE(Engine::DataFiles::exists(Engine::RemoteConfig::kLastFetchedFile));
}

}  // namespace
