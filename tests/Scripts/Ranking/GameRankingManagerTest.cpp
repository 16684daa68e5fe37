/*
 * Drives the ranking front-end against an embedded cloud store and checks what it does to the
 * profile, the local save and the shared score list. Two database clients work on the same store:
 * an unrestricted one plays the server and writes close times and lists, while the one made by
 * start() carries the game's own reads and submissions. Requests finish asynchronously, so a test
 * acts, calls settle() and then looks at the results. The close time ties the cases together: a
 * value that differs from the remembered one starts a new season and clears the season fields.
 * Server data is therefore normally written first, start() comes next, and profile fields that
 * must survive are set after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Net/CloudDatabase.h"
#include "Kesh/Ranking/RankingManager.h"
#include "Scripts/DataSerialize/Data/UserProfileData.h"
#include "Scripts/Game/GameRankingManager.h"
#include "Scripts/User/UserProfile.h"
#include "tests/support/CloudStores.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserModuleFixture.h"

using Engine::CloudDatabase;
using Engine::CloudDbResult;
using Kesh::Ranking::Tidecrest::RankingManager;
using Json = nlohmann::json;

namespace {

// Milliseconds since the Unix epoch, the form in which the close time is written to the server and
// kept in the local save.
constexpr long long kSeasonOne = 1741600800000;  // 2025-03-10 10:00 UTC
constexpr long long kSeasonTwo = 1742205600000;  // a week later

// The ranking front-end over a signed-in client on a fresh embedded store; what the server side writes (the
// close time, other players' entries) goes in through a second client without rules.
class GameRankingManagerTest : public UserModuleFixture {
protected:
    // The settings must be prepared for the temporary directory before openServer() copies them. A
    // failed prepare is a fatal failure, so the test body doesn't run. The user id is set here
    // because entries are matched to the player through entryId("me-0001").
    void SetUp() override {
        TestSupport::resetEngine();
        UserModuleFixture::SetUp();
        m_dir = TestSupport::makeTempDir("game-ranking");
        std::ifstream in(TestSupport::sourceDir() + "/Content/Settings/CloudDatabaseSettings.json");
        m_settings = Engine::CloudDatabaseSettings::fromJson(Json::parse(in));
        std::string error;
        ASSERT_TRUE(TestSupport::SqliteStore::prepare(m_settings, m_dir, error)) << error;
        openServer();
        profile().userId = "me-0001";
        profile().userName = "me";
    }
    // Both clients are released and the engine is reset before the directory goes, because the
    // store's file lies inside it. The error_code overload keeps a failed removal from throwing
    // during teardown.
    void TearDown() override {
        m_db.reset();
        m_server.reset();
        UserModuleFixture::TearDown();
        TestSupport::resetEngine();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    // Changes a copy, so m_settings keeps its rules for the client that start() opens later. Call
    // it again whenever m_settings changes, as the server client keeps working with the settings
    // it was opened with.
    void openServer() {
        auto open = m_settings;
        open.m_rules.clear();
        open.m_operator = true;
        m_server = std::make_shared<CloudDatabase>(open);
    }
    // Another empty store for the next case: what the server writes once the client's rules are in the store
    // is held to them, so a list is written before the client starts.
    void freshStore(const std::string& tag) {
        // start() adds a new RankingManager each time, so the previous one is destroyed before the
        // clients are replaced.
        if (RankingManager::initialized()) Engine::Object::destroyImmediate(RankingManager::instance()->object());
        m_db.reset();
        m_server.reset();
        m_settings.m_sqliteFile = m_dir + "/" + tag + ".sqlite";
        // The prefix grows with each call: after the tags case0 and case1 it ends in
        // "-case0-case1". Together with the separate file name this keeps entries of an earlier
        // case out of the next one.
        m_settings.m_keyPrefix += "-" + tag;
        openServer();
    }

    static UserProfile& profile() { return User::instance().userProfile(); }

    // Runs the answers of both clients until nothing is outstanding.
    void settle() {
        // One pass isn't enough, because an answer may issue the next request: setScore() reads
        // the close time, submits the entry and then reads the list again. A pass that dispatches
        // no answer ends the loop, and 20 passes bound it.
        for (int i = 0; i < 20; ++i) {
            // The client doesn't exist until start(), yet serverWrites() already settles before
            // that.
            if (m_db) {
                ASSERT_TRUE(m_db->waitIdle(30.0));
            }
            ASSERT_TRUE(m_server->waitIdle(30.0));
            if (CloudDatabase::dispatchCompletions() == 0) return;
        }
    }
    // ok starts as false, so a write that is never answered fails the assertion just as a refused
    // one does. The callback refers to locals of this method, which is why settle() has to run
    // before it returns.
    void serverWrites(const std::string& path, Json value) {
        bool ok = false;
        m_server->setValue(path, std::move(value), [&](const CloudDbResult& r) { ok = r.ok(); });
        settle();
        ASSERT_TRUE(ok);
    }
    Json serverList() {
        Json value;
        m_server->getValue(RankingManager::ScoreDataPath, [&](const CloudDbResult& r) { value = r.value; });
        settle();
        // A path with nothing stored reads as null. It is turned into an empty array so that
        // callers always compare against a list.
        return value.is_null() ? Json::array() : value;
    }
    // Builds a list entry in its stored form. The tests rely on i, the id derived from the player,
    // s, the score, and m, the map; the other values are fixed filler.
    static Json entry(const std::string& player, long long score, long long map = 2) {
        return {{"i", RankingManager::entryId(player)}, {"f", 1}, {"c", 2}, {"k", 3}, {"n", "n-" + player},
                {"s", score}, {"m", map}, {"t", 1000}};
    }

    // The client as the logo scene brings it up: signed in, then the close time read once.
    GameRankingManager* start() {
        m_db = std::make_shared<CloudDatabase>(m_settings);
        auto* client = Engine::Object::create("RankingManager")->addComponent<RankingManager>();
        client->setDatabase(m_db);
        GameRankingManager* ranking = GameRankingManager::instance();
        // Connected before initialize(), because the first close time read may already raise
        // onReset. With a readable close time and no remembered one, m_resetCount is 1 by the time
        // start() returns.
        m_resets = std::make_unique<Engine::SignalConnection>(ranking->onReset.connect([this] { ++m_resetCount; }));
        ranking->initialize();
        settle();
        EXPECT_TRUE(client->isInit());
        return ranking;
    }
    // The optional separates three outcomes: true and false are the manager's answer, while an
    // empty value means that the callback was never called.
    std::optional<bool> fetchResetTime(GameRankingManager* ranking) {
        std::optional<bool> answer;
        ranking->fetchResetTime([&](bool ok) { answer = ok; });
        settle();
        return answer;
    }
    std::optional<bool> fetchRanking(GameRankingManager* ranking) {
        std::optional<bool> answer;
        ranking->fetchRanking([&](bool ok) { answer = ok; });
        settle();
        return answer;
    }
    std::shared_ptr<UserProfileData::Data> storedProfile() { return stored<UserProfileData>(eUserDataKey::Profile); }
    // Gives each season field a value that a reset would visibly change. Both flags are raised as
    // well, so a test that expects them to be raised by setScore() has to lower them first.
    void setSeasonFields(int best, int map, int rank) {
        profile().userPVPHighScore = best;
        profile().userPVPMapId = map;
        profile().userPVPRank = rank;
        profile().isHighScoreRenewal = true;
        profile().needOpenRankingWindow = true;
    }

    std::string m_dir;
    Engine::CloudDatabaseSettings m_settings;
    std::shared_ptr<CloudDatabase> m_server;
    std::shared_ptr<CloudDatabase> m_db;
    std::unique_ptr<Engine::SignalConnection> m_resets;
    int m_resetCount = 0;
};

// The old season's values are saved before the client starts, so zeros in the stored profile can
// only come from the reset. Counting commits shows that the close time and the cleared fields are
// written together; in two commits, an interruption between them could leave a new close time
// beside old scores.
TEST_F(GameRankingManagerTest, ANewCloseTimeIsStoredTogetherWithTheClearedSeasonFields) {
    serverWrites(RankingManager::ScoreDataClosePath, kSeasonOne);
    setSeasonFields(800, 4, 12);
    profile().saveData();
    const int commitsBefore = store().commitCount();

    GameRankingManager* ranking = start();
    EXPECT_EQ(m_resetCount, 1) << "a fresh install's -1 differs from the server's close time";
    EXPECT_EQ(ranking->resetTime(), RankingManager::ConvertTime(kSeasonOne));
    EXPECT_EQ(store().getString(GameRankingManager::ResetTimeKey), std::to_string(kSeasonOne));
    EXPECT_EQ(store().commitCount(), commitsBefore + 1) << "the close time and the profile in one commit";
    auto saved = storedProfile();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->userPVPHighestScore, 0);
    EXPECT_EQ(saved->userPVPMapId, 0);
    EXPECT_EQ(saved->userPVPRank, 0);
    EXPECT_FALSE(saved->isHighScoreRenewal);
    EXPECT_FALSE(profile().needOpenRankingWindow);

    // The same close time again changes nothing; a new one clears once more.
    setSeasonFields(300, 1, 5);
    EXPECT_EQ(fetchResetTime(ranking), std::optional<bool>(true));
    EXPECT_EQ(m_resetCount, 1);
    EXPECT_EQ(profile().userPVPHighScore, 300);
    serverWrites(RankingManager::ScoreDataClosePath, kSeasonTwo);
    EXPECT_EQ(fetchResetTime(ranking), std::optional<bool>(true));
    EXPECT_EQ(m_resetCount, 2);
    EXPECT_EQ(profile().userPVPHighScore, 0);
    EXPECT_EQ(store().getString(GameRankingManager::ResetTimeKey), std::to_string(kSeasonTwo));
}

// A string where a number belongs makes the read fail. start() still passes its isInit() check, so
// an unreadable close time doesn't hold up the client. The remembered time stays at its initial -1
// and no key is written, which leaves the next good read to count as a new season.
TEST_F(GameRankingManagerTest, AFailedCloseTimeReadChangesNothingAndAnswersFalse) {
    serverWrites(RankingManager::ScoreDataClosePath, "not a time");
    setSeasonFields(800, 4, 12);
    GameRankingManager* ranking = start();
    EXPECT_EQ(fetchResetTime(ranking), std::optional<bool>(false));
    EXPECT_EQ(m_resetCount, 0);
    EXPECT_EQ(ranking->resetTime(), Engine::DateTime::fromUnixMilliseconds(-1));
    EXPECT_FALSE(store().hasKey(GameRankingManager::ResetTimeKey));
    EXPECT_EQ(profile().userPVPHighScore, 800);
}

// setScore() has to read the close time before it compares scores. Against the old best of 900 a
// score of 500 would be rejected; once the read has found the second season and cleared the best
// to 0, it is a new best and is sent.
TEST_F(GameRankingManagerTest, AScoreBelowTheClosedSeasonsBestIsSentOnceTheNewSeasonClearedIt) {
    serverWrites(RankingManager::ScoreDataClosePath, kSeasonOne);
    GameRankingManager* ranking = start();
    // Set after start(), whose own reset would otherwise have cleared these values.
    setSeasonFields(900, 4, 3);  // last season's best
    serverWrites(RankingManager::ScoreDataClosePath, kSeasonTwo);

    ranking->setScore(500, 7);
    settle();
    // One reset comes from start() with the first close time, the other from the read that
    // setScore() makes.
    EXPECT_EQ(m_resetCount, 2);
    EXPECT_EQ(profile().userPVPHighScore, 500);
    EXPECT_EQ(profile().userPVPMapId, 7);
    EXPECT_TRUE(profile().isHighScoreRenewal);
    EXPECT_TRUE(profile().needOpenRankingWindow);
    const Json list = serverList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["i"], RankingManager::entryId("me-0001"));
    EXPECT_EQ(list[0]["s"], 500);
    EXPECT_EQ(list[0]["m"], 7);
    // The list was read again after the submission and placed the player.
    ASSERT_EQ(ranking->topRankDatas().size(), 1u);
    EXPECT_EQ(profile().userPVPRank, 1);
}

// While the close time is unreadable, a new best is kept in the profile at once but held back as
// pending, since it isn't known which season it belongs to. When the first season's time is
// readable again it equals the remembered one, so nothing is cleared and the pending score goes
// out with its map.
TEST_F(GameRankingManagerTest, AScoreMadeWhileTheCloseTimeCannotBeReadIsSentAtTheNextGoodRead) {
    serverWrites(RankingManager::ScoreDataClosePath, kSeasonOne);
    GameRankingManager* ranking = start();
    serverWrites(RankingManager::ScoreDataClosePath, "damaged");

    ranking->setScore(700, 3);
    settle();
    EXPECT_EQ(profile().userPVPHighScore, 700);
    EXPECT_TRUE(profile().isHighScoreRenewal);
    EXPECT_EQ(ranking->pendingScore(), 700);
    EXPECT_TRUE(serverList().empty());
    // A better one while still unreadable replaces the pending score; a lower one is dropped.
    ranking->setScore(750, 5);
    settle();
    // 600 is below the best of 750 already in the profile, so neither the best nor the pending
    // score moves.
    ranking->setScore(600, 1);
    settle();
    EXPECT_EQ(ranking->pendingScore(), 750);
    EXPECT_EQ(profile().userPVPHighScore, 750);

    serverWrites(RankingManager::ScoreDataClosePath, kSeasonOne);
    EXPECT_EQ(fetchResetTime(ranking), std::optional<bool>(true));
    EXPECT_EQ(ranking->pendingScore(), 0);
    const Json list = serverList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["s"], 750);
    EXPECT_EQ(list[0]["m"], 5);
    EXPECT_EQ(profile().userPVPRank, 1);
}

// Same start as the case before, but the next readable close time is a new one. The reset has to
// discard the pending 700 before anything is sent, or a score of the closed season would enter the
// new season's list.
TEST_F(GameRankingManagerTest, APendingScoreOfAClosedSeasonIsDroppedWithItsFields) {
    serverWrites(RankingManager::ScoreDataClosePath, kSeasonOne);
    GameRankingManager* ranking = start();
    serverWrites(RankingManager::ScoreDataClosePath, "damaged");
    ranking->setScore(700, 3);
    settle();
    ASSERT_EQ(ranking->pendingScore(), 700);
    serverWrites(RankingManager::ScoreDataClosePath, kSeasonTwo);
    EXPECT_EQ(fetchResetTime(ranking), std::optional<bool>(true));
    EXPECT_EQ(ranking->pendingScore(), 0);
    EXPECT_EQ(profile().userPVPHighScore, 0);
    EXPECT_TRUE(serverList().empty());
}

// Two limits are checked. A score must be strictly above the best to count at all, so 400 against
// 400 leaves even the map alone. A score above MaxSentScore still becomes the local best and
// raises both flags, but it is neither submitted nor kept as pending.
TEST_F(GameRankingManagerTest, ScoresThatAreNoBetterOrAboveTheLimitAreNotSent) {
    serverWrites(RankingManager::ScoreDataClosePath, kSeasonOne);
    GameRankingManager* ranking = start();
    setSeasonFields(400, 2, 0);
    // setSeasonFields() raised both flags; they are lowered so that the later checks show what
    // setScore() itself does.
    profile().isHighScoreRenewal = false;
    profile().needOpenRankingWindow = false;

    ranking->setScore(400, 9);  // equal to the best
    settle();
    EXPECT_EQ(profile().userPVPMapId, 2);
    EXPECT_FALSE(profile().isHighScoreRenewal);

    ranking->setScore(GameRankingManager::MaxSentScore + 1, 9);
    settle();
    EXPECT_EQ(profile().userPVPHighScore, GameRankingManager::MaxSentScore + 1);
    EXPECT_EQ(profile().userPVPMapId, 9);
    EXPECT_TRUE(profile().isHighScoreRenewal);
    EXPECT_TRUE(profile().needOpenRankingWindow);
    EXPECT_EQ(ranking->pendingScore(), 0);
    EXPECT_TRUE(serverList().empty());
}

TEST_F(GameRankingManagerTest, TheListPlacesThePlayerByTheirOwnEntryOrAnEstimateBelowIt) {
    GameRankingManager* ranking = GameRankingManager::instance();
    int refreshes = 0;
    auto connection = ranking->onRefresh.connect([&] { ++refreshes; });
    int index = 0;

    // The Before values go into the profile ahead of the read, and rank, best and map are expected
    // after it. A rank of -1 marks a row whose place is estimated, so it is checked for being
    // above 0 and not for an exact number.
    struct Case {
        const char* name;
        Json list;
        int rankBefore, bestBefore;
        int rank, best, map;
    };
    // The empty row has to stay last: the failed read after the loop expects the list kept from it
    // to have no entries.
    const std::vector<Case> cases = {
        // Listed twice: the first listed entry (the better score) gives the place, best and map.
        {"listed", Json::array({entry("a", 900), entry("me-0001", 800, 6), entry("b", 700), entry("me-0001", 100, 1)}),
         0, 50, 2, 800, 6},
        // The last entry's score is 0: no ratio band, the place stays.
        {"below a zero", Json::array({entry("a", 900), entry("b", 0)}), 0, 50, 0, 50, 0},
        // Far below the last entry: the first band whose ratio holds the shortfall gives the place.
        {"estimated", Json::array({entry("a", 900), entry("b", 100)}), 0, 1, -1, 1, 0},
        // An empty list leaves the place as it was.
        {"empty", Json::array(), 17, 50, 17, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStore("case" + std::to_string(index++));
        serverWrites(RankingManager::ScoreDataClosePath, kSeasonOne);
        serverWrites(RankingManager::ScoreDataPath, c.list);
        // The same GameRankingManager lives through all the cases, while the client and its store
        // are replaced under it.
        ASSERT_EQ(start(), ranking);
        // The fields are set after start(), because the first case's close time is new to the
        // manager and clears them. Later cases reuse that time and cause no reset.
        profile().userPVPRank = c.rankBefore;
        profile().userPVPHighScore = c.bestBefore;
        profile().userPVPMapId = 0;
        const int before = refreshes;
        EXPECT_EQ(fetchRanking(ranking), std::optional<bool>(true));
        EXPECT_EQ(refreshes, before + 1);
        EXPECT_EQ(ranking->topRankDatas().size(), c.list.size());
        const int expected = c.rank >= 0 ? c.rank : GameRankingManager::getFakeRank(c.rankBefore, c.bestBefore, 100);
        if (c.rank >= 0) {
            EXPECT_EQ(profile().userPVPRank, expected);
        } else {
            EXPECT_GT(profile().userPVPRank, 0) << "an estimate inside one of the bands";
        }
        EXPECT_EQ(profile().userPVPHighScore, c.best);
        EXPECT_EQ(profile().userPVPMapId, c.map);
    }

    // A failed read keeps the list and the place.
    freshStore("damaged");
    serverWrites(RankingManager::ScoreDataClosePath, kSeasonOne);
    // The single entry has a number as its id and no score, which fails the read of the whole
    // list.
    serverWrites(RankingManager::ScoreDataPath, Json::array({Json{{"i", 5}}}));
    ASSERT_EQ(start(), ranking);
    profile().userPVPRank = 33;
    EXPECT_EQ(fetchRanking(ranking), std::optional<bool>(false));
    EXPECT_TRUE(ranking->topRankDatas().empty()) << "the last good list (the empty one) stays";
    EXPECT_EQ(profile().userPVPRank, 33);
    EXPECT_FALSE(ranking->tryGetTopRank("me-0001").has_value());
}

// Calls reset() directly, without a new close time. The remembered time must survive, or the next
// read of the same value would look like a new season and clear the fields again.
TEST_F(GameRankingManagerTest, ResetClearsTheSeasonFieldsAndTheFetchedFlagsButKeepsTheCloseTime) {
    serverWrites(RankingManager::ScoreDataClosePath, kSeasonOne);
    GameRankingManager* ranking = start();
    setSeasonFields(500, 3, 9);
    ranking->setFetchedResetTime(true);
    ranking->setFetchedRankingDatas(true);
    ranking->reset();
    EXPECT_EQ(profile().userPVPHighScore, 0);
    EXPECT_EQ(profile().userPVPMapId, 0);
    EXPECT_EQ(profile().userPVPRank, 0);
    EXPECT_FALSE(profile().isHighScoreRenewal);
    EXPECT_FALSE(profile().needOpenRankingWindow);
    EXPECT_FALSE(ranking->isFetchedResetTime());
    EXPECT_FALSE(ranking->isFetchedRankingDatas());
    EXPECT_EQ(ranking->resetTime(), RankingManager::ConvertTime(kSeasonOne));
    EXPECT_EQ(store().getString(GameRankingManager::ResetTimeKey), std::to_string(kSeasonOne));
}

// Walks the clock through a closed window, a refresh that falls due, the end of the season and a
// stopped update. Each play() continues from where the previous one left the clock, so the
// durations depend on one another.
TEST_F(GameRankingManagerTest, CountDownsAndRefreshesRunOnlyWhileAutoUpdating) {
    serverWrites(RankingManager::ScoreDataClosePath, kSeasonOne);
    serverWrites(RankingManager::ScoreDataPath, Json::array({entry("a", 900)}));
    GameRankingManager* ranking = start();
    std::vector<Engine::TimeSpan> resetSpans, refreshSpans;
    auto c1 = ranking->onResetRemainTime.connect([&](Engine::TimeSpan s) { resetSpans.push_back(s); });
    auto c2 = ranking->onRefreshRemainTime.connect([&](Engine::TimeSpan s) { refreshSpans.push_back(s); });
    int refreshes = 0;
    auto c3 = ranking->onRefresh.connect([&] { ++refreshes; });

    play(1.0);
    EXPECT_TRUE(resetSpans.empty()) << "no count-down while the window is closed";
    EXPECT_TRUE(refreshSpans.empty());

    ranking->startAutoUpdate();
    play(1.0);
    ASSERT_FALSE(resetSpans.empty());
    EXPECT_NEAR(resetSpans.back().totalSeconds(),
                (RankingManager::ConvertTime(kSeasonOne) - Engine::TrustedClock::utcNow()).totalSeconds(), 0.01);
    const double refreshLeft = refreshSpans.back().totalSeconds();
    // The refresh deadline was already set when start() returned, so the second played before
    // startAutoUpdate() counts too: 1 + 1 = 2 seconds are gone from the interval.
    EXPECT_NEAR(refreshLeft, ranking->refreshInterval() * 60.0 - 2.0, 0.2);
    EXPECT_EQ(refreshes, 0);

    // The refresh time passes: one read of the list, and the next refresh an interval on.
    play(refreshLeft + 0.5);
    settle();
    EXPECT_EQ(refreshes, 1);
    EXPECT_NEAR((ranking->refreshTime() - Engine::TrustedClock::utcNow()).totalMinutes(), ranking->refreshInterval(), 0.1);
    ASSERT_EQ(ranking->topRankDatas().size(), 1u);
    play(61.0);  // past the minute's pause after an automatic read, with nothing due
    settle();
    EXPECT_EQ(refreshes, 1);

    // The season closes with the window open: the close time is read again (the same one: no reset) and the
    // list after it; then a minute's pause before the next check.
    moveTo(RankingManager::ConvertTime(kSeasonOne) + Engine::TimeSpan::fromSeconds(1));
    const int resetsBefore = m_resetCount;
    play(0.2);
    settle();
    EXPECT_EQ(m_resetCount, resetsBefore);
    EXPECT_EQ(refreshes, 2);
    EXPECT_LT(resetSpans.back().totalSeconds(), 0.0) << "spans may be negative";
    play(30.0);
    settle();
    EXPECT_EQ(refreshes, 2) << "within the pause";
    // Together with the 30 seconds before, 65 seconds have passed since the last automatic read,
    // which is beyond the one-minute pause.
    play(35.0);
    settle();
    EXPECT_EQ(refreshes, 3) << "the close time still passed: read again after the pause";

    ranking->stopAutoUpdate();
    // The count is taken after stopping, so two minutes without another span show that the
    // count-down has really ended.
    const size_t counted = resetSpans.size();
    play(120.0);
    settle();
    EXPECT_EQ(resetSpans.size(), counted);
    EXPECT_EQ(refreshes, 3);
}

// Takes one step before settle(), while the answer to the read is still undelivered, and expects a
// zero span in place of the remaining time. After the answer the true remainder returns, which is
// positive because the clock stands before the close time.
TEST_F(GameRankingManagerTest, TheResetCountDownShowsZeroWhileTheCloseTimeIsBeingRead) {
    serverWrites(RankingManager::ScoreDataClosePath, kSeasonOne);
    GameRankingManager* ranking = start();
    std::vector<Engine::TimeSpan> resetSpans;
    auto c = ranking->onResetRemainTime.connect([&](Engine::TimeSpan s) { resetSpans.push_back(s); });
    ranking->startAutoUpdate();
    ranking->fetchResetTime(nullptr);  // outstanding until its answer is dispatched
    Engine::Driver::step(0.1f);
    ASSERT_FALSE(resetSpans.empty());
    EXPECT_EQ(resetSpans.back(), Engine::TimeSpan());
    settle();
    Engine::Driver::step(0.1f);
    EXPECT_GT(resetSpans.back().totalSeconds(), 0.0);
    ranking->stopAutoUpdate();
}

}  // namespace
