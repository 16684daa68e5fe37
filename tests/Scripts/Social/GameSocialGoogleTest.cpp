#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Paths.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/GamesService.h"
#include "Engine/Services/SavedGames.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Scripts/DataSerialize/Data/UserCurrencyData.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Social/GameSocialGoogle.h"
#include "Scripts/Social/GameSocialManager.h"
#include "Scripts/Social/LoadDataLoadSceneData.h"
#include "Scripts/User/UserCurrency.h"
#include "tests/Scripts/User/UserModuleFixture.h"

namespace {

// The defaulted comparison lets whole vectors of answers be compared at once, which checks their
// number and order too.
struct Answer {
    eSocialResult result;
    std::string text;
    bool operator==(const Answer&) const = default;
};

// Keeps the blob the "LoadData" scene would have been started with.
class SceneRecorder : public ICloudDataScene {
public:
    // Nothing is applied to the player here; an empty loads therefore proves that no load reached
    // the scene.
    void loadDataScene(const LoadDataLoadSceneData& sceneData) override { loads.push_back(sceneData.data); }
    std::vector<std::vector<uint8_t>> loads;
};

class GameSocialGoogleTest : public UserModuleFixture {
protected:
    // The base runs first because it provides the data folder used here. The component is created
    // last, when the services are reset and the network is set, so it starts from a known state.
    void SetUp() override {
        UserModuleFixture::SetUp();
        Engine::Paths::setDataDir(m_dir);
        Engine::DeviceInfo::overrideDeviceIdentifier("0123456789abcdef0123456789abcdef01234567");
        Engine::GamesService::instance().reset();
        Engine::SavedGames::instance().reset();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        std::string row = R"({"id":2044)";
        // All 18 language columns, l0 to l17, get the same text, so the expected question does not
        // depend on the current language.
        for (int language = 0; language < 18; ++language)
            row += ",\"l" + std::to_string(language) + "\":\"Load the save of {0}?\"";
        LocalManager::instance()->loadJson("[" + row + "}]");
        m_google = Engine::Object::create("GameSocialGoogle")->addComponent<GameSocialGoogle>();
    }
    void TearDown() override {
        Engine::SavedGames::instance().reset();
        Engine::GamesService::instance().reset();
        Engine::Network::clearOverride();
        Engine::DeviceInfo::overrideDeviceIdentifier(std::nullopt);
        UserModuleFixture::TearDown();
    }

    // Runs the stand-ins' answers until nothing is left, the way frames would.
    static void pump() {
        // Handling one answer may queue the next, such as opening the save after sign-in, so a
        // single drain is not enough. The limit of 20 rounds keeps a request that requeues itself
        // forever from hanging the test.
        for (int i = 0; i < 20 && Engine::ServiceDispatcher::pendingCount() > 0; ++i) Engine::ServiceDispatcher::drain();
    }
    // The callback keeps a reference to the vector, so the vector must live until the last pump
    // that may answer.
    GameSocialGoogle::ResultCallback into(std::vector<Answer>& answers) {
        return [&answers](eSocialResult result, const std::string& text) { answers.push_back({result, text}); };
    }
    // Answers the load's confirmation window, which must be the last one opened.
    void confirm(bool yes) {
        ASSERT_FALSE(m_windows.opened.empty());
        // The window data is copied before a callback is called, because the callback may open
        // another window and so change the list it lives in.
        const auto data = m_windows.opened.back().data;
        ASSERT_EQ(data.messageType, UIMessageWindowCreateData::eType::YesNo);
        if (yes) data.yesCallback();
        else data.noCallback();
    }
    Answer saveNow() {
        std::vector<Answer> answers;
        m_google->saveToCloud(into(answers));
        pump();
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? Answer{eSocialResult::Fail, "unanswered"} : answers.front();
    }
    // Reads the saved form and not the live user, so a change to the gold shows up only after
    // saveAll.
    int64_t storedGold() { return stored<UserCurrencyData>(eUserDataKey::Currency)->gold; }

    GameSocialGoogle* m_google = nullptr;
    SceneRecorder m_scene;
    // Declared after m_scene and so destroyed before it; the slot never points to a recorder that
    // is gone.
    ScopedService<ICloudDataScene> m_sceneInstalled{&m_scene};
};

}  // namespace

TEST_F(GameSocialGoogleTest, ASaveSignsInAndTheLoadBringsTheWholePlayerBack) {
    ASSERT_FALSE(m_google->isLoggedIn());
    user().userCurrency().setGold(500);
    m_clock->setDeviceTime(*Engine::DateTime::fromParts(2025, 3, 7, 14, 5, 9, 0, Engine::DateTimeKind::Utc));
    // The trusted clock is reset after the device time changes, so that the save is stamped with
    // the new time.
    Engine::TrustedClock::reset();
    EXPECT_EQ(saveNow(), (Answer{eSocialResult::Success, "Success"}));
    EXPECT_TRUE(m_google->isLoggedIn());
    EXPECT_FALSE(m_google->isLogining());

    // The gold is spent afterwards; the load asks with the save moment, then hands the blob to the scene.
    user().userCurrency().setGold(1);
    user().saveAll();
    // Shows that the stored gold really is 1 now, so the 500 at the end can come only from the
    // blob.
    ASSERT_EQ(storedGold(), 1);
    std::vector<Answer> answers;
    int cancels = 0;
    m_google->loadFromCloud(into(answers), [&] { ++cancels; });
    pump();
    ASSERT_EQ(m_windows.opened.size(), 1u);
    // The placeholder is filled with the moment of the save, 14:05:09 on 7 March, and not with the
    // time of the load.
    EXPECT_EQ(m_windows.opened[0].data.desc, "Load the save of Mar 07, 2025(14:05:09)?");
    // The caller hears nothing while the question is open.
    EXPECT_TRUE(answers.empty());
    confirm(true);
    pump();
    EXPECT_EQ(answers, (std::vector<Answer>{{eSocialResult::Success, "Success"}}));
    EXPECT_EQ(cancels, 0);
    ASSERT_EQ(m_scene.loads.size(), 1u);
    // The recorder only keeps the blob, so the test itself writes it into the stored data.
    UserDataSerializer target;
    target.setParseCloudData(m_scene.loads[0]);
    EXPECT_EQ(storedGold(), 500);
}

TEST_F(GameSocialGoogleTest, DecliningTheLoadCallsOnlyTheCancelCallback) {
    EXPECT_EQ(saveNow().result, eSocialResult::Success);
    std::vector<Answer> answers;
    int cancels = 0;
    m_google->loadFromCloud(into(answers), [&] { ++cancels; });
    pump();
    confirm(false);
    pump();
    // Declining is reported through the cancel callback alone; the result callback stays silent,
    // so a caller must handle both.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(m_scene.loads.empty());
    EXPECT_FALSE(m_google->isLogining());
}

TEST_F(GameSocialGoogleTest, EachFailureHasItsAnswer) {
    using Step = Engine::SavedGames::eStep;
    struct Case {
        const char* name;
        bool online;
        // Empty means that the sign-in succeeds; any other text makes it fail with that text as
        // the answer.
        std::string signInError;
        std::optional<Step> failing;
        // Used only when failing is set. In the other rows the value has no effect.
        Engine::eSavedGameStatus status;
        bool save;
        // Makes a good save before the failure is set up, so that a load has something to find.
        bool withData;
        Answer expected;
    };
    const auto timeout = Engine::eSavedGameStatus::TimeoutError;
    const auto internal = Engine::eSavedGameStatus::InternalError;
    // Failures of a save give Fail with the status as text. A failed read during a load gives
    // NoCloudData instead, but keeps the status text, so the text tells it apart from a save that
    // does not exist.
    const std::vector<Case> cases = {
        {"save offline", false, "", std::nullopt, timeout, true, false, {eSocialResult::InternetReachable, "InternetReachable"}},
        {"load offline", false, "", std::nullopt, timeout, false, true, {eSocialResult::InternetReachable, "InternetReachable"}},
        {"save refused sign-in", true, "no account", std::nullopt, timeout, true, false, {eSocialResult::Fail, "no account"}},
        {"load refused sign-in", true, "no account", std::nullopt, timeout, false, true, {eSocialResult::Fail, "no account"}},
        {"save open fails", true, "", Step::Open, timeout, true, false, {eSocialResult::Fail, "TimeoutError"}},
        {"save commit fails", true, "", Step::Commit, internal, true, false, {eSocialResult::Fail, "InternalError"}},
        {"load without a save", true, "", std::nullopt, timeout, false, false, {eSocialResult::NoCloudData, "NoCloudData"}},
        {"load read fails", true, "", Step::Read, internal, false, true, {eSocialResult::NoCloudData, "InternalError"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& games = Engine::SavedGames::instance();
        // A save left by an earlier row would be found by "load without a save", so each row
        // starts with none.
        games.remove(GameSocialGoogle::SaveFileName);
        games.reset();
        Engine::GamesService::instance().signOut();
        // Clears the refusal of an earlier row, because the preparing save below has to sign in.
        Engine::GamesService::instance().failSignIn("");
        m_windows.opened.clear();
        if (c.withData) {
            EXPECT_EQ(saveNow().result, eSocialResult::Success);
            // The preparing save has signed in; without signing out again the row's own sign-in
            // error would never be met.
            Engine::GamesService::instance().signOut();
        }
        // The failures are set up only now, after the preparing save, which would otherwise run
        // into them itself.
        Engine::GamesService::instance().failSignIn(c.signInError);
        if (c.failing) games.failStep(*c.failing, c.status);
        Engine::Network::overrideReachability(c.online ? Engine::eNetworkReachability::ReachableViaLocalAreaNetwork
                                                       : Engine::eNetworkReachability::NotReachable);
        std::vector<Answer> answers;
        if (c.save) {
            m_google->saveToCloud(into(answers));
        } else {
            m_google->loadFromCloud(into(answers), [] { ADD_FAILURE() << "no confirmation is declined here"; });
            pump();
            // A load that fails before the question opens no window, and confirm would then fail
            // on the empty list.
            if (!m_windows.opened.empty()) confirm(true);
        }
        pump();
        EXPECT_EQ(answers, (std::vector<Answer>{c.expected}));
        EXPECT_FALSE(m_google->isLogining());
        // The next row may begin with a preparing save, as "load offline" does, and that needs the
        // network.
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    }
    EXPECT_TRUE(m_scene.loads.empty());
}

TEST_F(GameSocialGoogleTest, EveryOverlappingCallerIsAnswered) {
    // A save while signed out during a running sign-in, and a load meeting it.
    std::vector<Answer> first, second, load;
    // Nothing is pumped between the three calls, so the second and third arrive while the first is
    // still signing in. They are turned away with Loading, not queued, and the first still gets
    // its own result.
    m_google->saveToCloud(into(first));
    m_google->saveToCloud(into(second));
    m_google->loadFromCloud(into(load), [] {});
    pump();
    EXPECT_EQ(first, (std::vector<Answer>{{eSocialResult::Success, "Success"}}));
    EXPECT_EQ(second, (std::vector<Answer>{{eSocialResult::Loading, "Loading"}}));
    EXPECT_EQ(load, (std::vector<Answer>{{eSocialResult::Loading, "Loading"}}));

    // Signed in now: a second save while the first one's open runs keeps the first caller's answer.
    first.clear();
    second.clear();
    m_google->saveToCloud(into(first));
    m_google->saveToCloud(into(second));
    pump();
    EXPECT_EQ(first, (std::vector<Answer>{{eSocialResult::Success, "Success"}}));
    EXPECT_EQ(second, (std::vector<Answer>{{eSocialResult::Loading, "Loading"}}));
    EXPECT_FALSE(m_google->isLogining());
}

TEST_F(GameSocialGoogleTest, TheNewestSaveWinsOverAnotherDevicesOlderOne) {
    // Moves the clock to an hour of the same day, so that two saves get clearly different times.
    auto at = [this](int hour) {
        m_clock->setDeviceTime(*Engine::DateTime::fromParts(2025, 3, 7, hour, 0, 0, 0, Engine::DateTimeKind::Utc));
        Engine::TrustedClock::reset();
    };
    int64_t firstTicks = 0, secondTicks = 0;
    at(10);
    EXPECT_EQ(saveNow().result, eSocialResult::Success);
    // The time is read back from the saved game through a callback, so it is set only after the
    // pump.
    m_google->getSavedDataTime([&](int64_t t) { firstTicks = t; });
    pump();
    at(11);
    EXPECT_EQ(saveNow().result, eSocialResult::Success);
    m_google->getSavedDataTime([&](int64_t t) { secondTicks = t; });
    pump();
    EXPECT_GT(secondTicks, firstTicks);
    EXPECT_EQ(Engine::DateTime(secondTicks).hour(), 11);

    // Another device's older version meets the next open: ours stays; a newer one replaces it.
    Engine::SavedGames::instance().addConflict(GameSocialGoogle::SaveFileName, firstTicks - 1, "old", {1, 2, 3});
    int64_t seen = 0;
    m_google->getSavedDataTime([&](int64_t t) { seen = t; });
    pump();
    // The rival was one tick older than the first save, so the one made at 11 stays.
    EXPECT_EQ(seen, secondTicks);
    Engine::SavedGames::instance().addConflict(GameSocialGoogle::SaveFileName, secondTicks + 5, "new", {1, 2, 3});
    m_google->getSavedDataTime([&](int64_t t) { seen = t; });
    pump();
    // Five ticks newer is enough to win. The small blob plays no part; only the saved times
    // decide.
    EXPECT_EQ(seen, secondTicks + 5);
}

TEST_F(GameSocialGoogleTest, TheManagerHoldsGoogleOnlyAndItsLeaderboardEntryPointReachesNothing) {
    auto* manager = GameSocialManager::instance();
    manager->initialize();
    // The second call must change nothing: the list below still holds Google once.
    manager->initialize();
    EXPECT_EQ(manager->activePlatforms(), std::vector<Corvex::ePlatform>{Corvex::ePlatform::Google});
    auto* google = manager->getPlatform<GameSocialGoogle>(Corvex::ePlatform::Google);
    ASSERT_NE(google, nullptr);
    EXPECT_FALSE(manager->isAllLoggedIn());
    std::vector<Answer> answers;
    google->saveToCloud(into(answers));
    // The sign-in is still waiting in the queue here, so the manager reports it as running; after
    // the pump it is done.
    EXPECT_TRUE(manager->isLogining());
    pump();
    EXPECT_TRUE(manager->isAllLoggedIn());
    EXPECT_EQ(manager->getLoggedInCount(), 1);

    // With the manager initialised the score ends there: neither the games service nor the
    // fixture's recording service receives the 42.
    GameServices::setLeaderboard(42);
    EXPECT_EQ(Engine::GamesService::instance().bestScore("leaderboard_caught_fish"), 0);
    EXPECT_TRUE(m_services.record().leaderboard.empty()) << "the manager answers the slot now";
    // The manager is reached through a static instance, so its object is destroyed here to keep it
    // out of later tests.
    Engine::Object::destroyImmediate(manager->object());
}
