/*
 * Tests the ranking manager against a cloud database, with the typed tests run once on SQLite and
 * once on Redis. The usual path is to seed a list through an operator client without rules, start
 * the game's client under the shipped rules, then enter scores and read back what is stored.
 * Answers arrive by callback, so each request is followed by pumping the database until its answer
 * is in. Several tests go past the manager and write through the database client directly, to show
 * which writes the store itself turns down. The guard, order and init tests at the end do without
 * the typed fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "Engine/Core/Object.h"
#include "Engine/Core/Paths.h"
#include "Engine/Net/CloudDatabase.h"
#include "Engine/Net/SqliteCloudDbBackend.h"
#include "Engine/Time/DeviceClock.h"
#include "Kesh/Ranking/RankingManager.h"
#include "tests/support/CloudStores.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HelperProcess.h"
#include "tests/support/RedisServer.h"
#include "tests/support/TestSupport.h"

using Kesh::Ranking::Tidecrest::RankingManager;
using Engine::CloudDatabase;
using Engine::CloudDbResult;
using Json = nlohmann::json;

namespace {

// The rules the game ships with.
Engine::CloudDatabaseSettings shippedSettings() {
    // Read from the source tree and not copied here, so a change to the shipped rules shows up in
    // these tests. A file that can't be opened makes the JSON parser throw.
    std::ifstream in(TestSupport::sourceDir() + "/Content/Settings/CloudDatabaseSettings.json");
    return Engine::CloudDatabaseSettings::fromJson(Json::parse(in));
}

// Runs the answers until `done`, waiting for the database's worker in between.
void pump(CloudDatabase& db, const std::function<bool()>& done) {
    // One pass lets the worker finish and then runs the callbacks on this thread. It repeats
    // because a callback may queue further work, and 50 passes bound it. A failed ASSERT returns
    // from pump alone, not from the test that called it.
    for (int i = 0; i < 50 && !done(); ++i) {
        ASSERT_TRUE(db.waitIdle(30.0));
        CloudDatabase::dispatchCompletions();
    }
    ASSERT_TRUE(done());
}

// A stored entry as another game would have written it (ids are already hashed).
Json stored(const std::string& player, long long score, long long map = 1, long long stamp = 1000) {
    // The nickname gets the prefix "p-" where setScore uses "nick-", so a test can tell a seeded
    // profile from a written one. For example stored("me", 50, 3) has score 50, map 3, stamp 1000
    // and no reward flag.
    return {{"i", RankingManager::entryId(player)}, {"f", 1}, {"c", 2}, {"k", 3}, {"n", "p-" + player},
            {"s", score}, {"m", map}, {"t", stamp}};
}

// Store picks the backend by preparing m_settings. m_seed and m_db are two clients of the same
// store: the first writes as operator before the test, the second is the one handed to the
// manager.
template <class Store>
class RankingManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_dir = TestSupport::makeTempDir("ranking");
        m_settings = shippedSettings();
        // One rule is expected; the planted-rule test edits m_rules[0] on that ground.
        ASSERT_EQ(m_settings.m_rules.size(), 1u);
        std::string error;
        ASSERT_TRUE(Store::prepare(m_settings, m_dir, error)) << error;
    }
    void TearDown() override {
        // The engine goes first, then the clients, then the folder. The error_code overload keeps
        // a failed removal from throwing out of the teardown.
        EngineFixture::TearDown();
        m_seed.reset();
        m_db.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    // Writes `path` straight into the store, before the game's client (and its rules) opens it.
    void seed(const std::string& path, Json value) {
        ASSERT_FALSE(m_db) << "seed before start()";
        // The operator client is made on first use and kept, so several seed() calls in a row
        // share it.
        if (!m_seed) {
            auto settings = m_settings;
            settings.m_rules.clear();
            settings.m_operator = true;
            m_seed = std::make_shared<CloudDatabase>(settings);
        }
        // The callback writes to these locals by reference, so the answer has to be pumped in
        // before the function returns. The other helpers work the same way.
        bool ok = false, done = false;
        m_seed->setValue(path, std::move(value), [&](const CloudDbResult& r) {
            ok = r.ok();
            done = true;
        });
        pump(*m_seed, [&] { return done; });
        ASSERT_TRUE(ok);
    }
    // A second, empty store for the rest of a test.
    void freshStore(const std::string& tag) {
        // Dropping m_db is what allows seed() again. File and key prefix both change, so the step
        // works for either backend. The prefix grows with each call: after "season1" and "season2"
        // it ends in "-season1-season2", while the file name carries the last tag alone.
        m_db.reset();
        m_seed.reset();
        m_settings.m_sqliteFile = m_dir + "/" + tag + ".sqlite";
        m_settings.m_keyPrefix += "-" + tag;
    }
    // Goes through the game's client, so start() must have run. An absent list comes back as JSON
    // null, which the rollover test relies on.
    Json read(const std::string& path) {
        Json value;
        bool done = false;
        m_db->getValue(path, [&](const CloudDbResult& r) {
            value = r.value;
            done = true;
        });
        pump(*m_db, [&] { return done; });
        return value;
    }

    // The rules go into the store before the game's client is made from the same settings. Returns
    // only after the sign-in has been answered, so a test can enter scores at once.
    RankingManager* start() {
        std::string error;
        EXPECT_TRUE(TestSupport::installRules(m_settings, error)) << error;
        m_db = std::make_shared<CloudDatabase>(m_settings);
        auto* object = Engine::Object::create("Ranking");
        auto* manager = object->addComponent<RankingManager>();
        manager->setDatabase(m_db);
        // An empty optional means no answer yet, which a plain bool could not tell from an answer
        // of false.
        std::optional<bool> signedIn;
        manager->Init([&](bool ok) { signedIn = ok; });
        pump(*m_db, [&] { return signedIn.has_value(); });
        EXPECT_TRUE(signedIn.value_or(false));
        EXPECT_TRUE(manager->isInit());
        return manager;
    }
    // The profile numbers 11, 12 and 13 differ from the 1, 2 and 3 of stored(), so a test can see
    // whether an entry kept its profile or took the new one. False stands for a refusal and for a
    // missing answer alike, but pump reports the latter as a failure.
    bool setScore(RankingManager* m, const std::string& player, long long score, long long map = 7) {
        std::optional<bool> answer;
        m->SetScore(player, 11, 12, 13, "nick-" + player, score, map, [&](bool ok) { answer = ok; });
        pump(*m_db, [&] { return answer.has_value(); });
        return answer.value_or(false);
    }
    // Gives the entries in the manager's ranking order, while read() gives them in the order they
    // are stored.
    std::vector<RankingManager::UserScore> scores(RankingManager* m) {
        std::vector<RankingManager::UserScore> list;
        bool ok = false, done = false;
        m->GetScoreAll([&](bool success, const std::vector<RankingManager::UserScore>& s) {
            ok = success;
            list = s;
            done = true;
        });
        pump(*m_db, [&] { return done; });
        EXPECT_TRUE(ok);
        return list;
    }
    // Stamps are compared with the store's clock and not this process's, since the two need not
    // agree.
    long long serverTime() {
        long long t = 0;
        bool done = false;
        m_db->getServerTime([&](const CloudDbResult& r) {
            t = r.value.get<long long>();
            done = true;
        });
        pump(*m_db, [&] { return done; });
        return t;
    }

    std::string m_dir;
    Engine::CloudDatabaseSettings m_settings;
    std::shared_ptr<CloudDatabase> m_seed;
    std::shared_ptr<CloudDatabase> m_db;
};

using Stores = ::testing::Types<TestSupport::SqliteStore, TestSupport::RedisStore>;
TYPED_TEST_SUITE(RankingManagerTest, Stores, TestSupport::CloudStoreNames);

// Scores rise with the index: fullList(30) runs from 100 at index 0 to 129 at index 29.
// fullList(30, 4) puts a 5 at index 4, below the rest; the default of -1 matches no index.
Json fullList(int count, int lowestAt = -1) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back(stored("p" + std::to_string(i), i == lowestAt ? 5 : 100 + i));
    return list;
}

// The scores 100 to 129 take the thirty places one by one, so the last one entered leads and the
// first one is lowest.
TYPED_TEST(RankingManagerTest, TheListFillsToThirtyAndThenOnlyReplaces) {
    auto* m = this->start();
    EXPECT_TRUE(this->scores(m).empty()) << "an empty list reads as (true, empty)";
    for (int i = 0; i < RankingManager::MaxScores; ++i) ASSERT_TRUE(this->setScore(m, "u" + std::to_string(i), 100 + i));
    auto list = this->scores(m);
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(list.front().score, 129);
    EXPECT_EQ(list.front().ranking, 1);
    EXPECT_EQ(list.back().ranking, 30);
    EXPECT_FALSE(this->setScore(m, "late", 99)) << "below the lowest of a full list";
    EXPECT_TRUE(this->setScore(m, "late", 100)) << "an equal score takes the lowest place";
    list = this->scores(m);
    ASSERT_EQ(list.size(), 30u);
    // u0 alone held 100, so "late" takes its place and is still last, with u1 next above it at
    // 101.
    EXPECT_EQ(list.back().id, RankingManager::entryId("late"));
    // The stored list is counted as well, so an extra entry that the manager merely left out of
    // its answer would show.
    EXPECT_EQ(this->read(RankingManager::ScoreDataPath).size(), 30u);
}

TYPED_TEST(RankingManagerTest, TheFirstOfTheLowestEntriesIsReplacedAndALowerScoreChangesNothing) {
    Json list = fullList(30);
    // Two entries tie at 7 with the rest at 100 or more. The one with the smaller index has to go,
    // so index 4 changes and index 9 must stay as it was.
    list[4]["s"] = 7;
    list[9]["s"] = 7;
    this->seed(RankingManager::ScoreDataPath, list);
    auto* m = this->start();
    EXPECT_FALSE(this->setScore(m, "new", 6));
    // The whole list is compared, so a refused score may not even renew a stamp.
    EXPECT_EQ(this->read(RankingManager::ScoreDataPath), list);
    // Taken before the write, which makes it a lower bound for the new entry's stamp.
    const long long before = this->serverTime();
    EXPECT_TRUE(this->setScore(m, "new", 7, 42));
    Json after = this->read(RankingManager::ScoreDataPath);
    EXPECT_EQ(after[4]["i"], RankingManager::entryId("new"));
    EXPECT_EQ(after[4]["n"], "nick-new");
    EXPECT_EQ(after[4]["m"], 42);
    EXPECT_GE(after[4]["t"].get<long long>(), before) << "the stamp is the server's time of the write";
    EXPECT_EQ(after[9], list[9]);
}

// "early" is seeded ahead of "late", so keeping the stored order would fail here. "top" has the
// same stamp as "early" and leads by its score alone.
TYPED_TEST(RankingManagerTest, EqualScoresListTheLaterStampFirst) {
    this->seed(RankingManager::ScoreDataPath,
               Json::array({stored("early", 500, 1, 1000), stored("late", 500, 1, 2000), stored("top", 900)}));
    auto* m = this->start();
    auto list = this->scores(m);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, RankingManager::entryId("top"));
    EXPECT_EQ(list[1].id, RankingManager::entryId("late"));
    EXPECT_EQ(list[2].id, RankingManager::entryId("early"));
    EXPECT_EQ((std::vector<int64_t>{list[0].ranking, list[1].ranking, list[2].ranking}), (std::vector<int64_t>{1, 2, 3}));
}

TYPED_TEST(RankingManagerTest, APlayerAlreadyOnAFullListGetsScoreMapAndTimeTogether) {
    Json list = fullList(30);
    // "me" gets 110 while the lowest entry, index 0, has 100. The refusal of a second 110
    // therefore comes from the player's own score and not from the lowest-entry rule.
    list[12] = stored("me", 110, 3, 1234);
    this->seed(RankingManager::ScoreDataPath, list);
    auto* m = this->start();
    EXPECT_FALSE(this->setScore(m, "me", 110)) << "not above the own score";
    const long long before = this->serverTime();
    // The entry is changed in place at index 12: score, map and stamp are new, the profile is not.
    // On a list with room the profile is renewed too, as the next test shows.
    EXPECT_TRUE(this->setScore(m, "me", 300, 9));
    Json mine = this->read(std::string(RankingManager::ScoreDataPath) + "/12");
    EXPECT_EQ(mine["s"], 300);
    EXPECT_EQ(mine["m"], 9) << "the map of the new score";
    EXPECT_GE(mine["t"].get<long long>(), before) << "the time of the new score";
    EXPECT_EQ(mine["n"], "p-me") << "the profile fields stay";
    EXPECT_EQ(mine["f"], 1);
}

TYPED_TEST(RankingManagerTest, ANotFullListAppendsUpdatesOrRefusesTheOwnEntry) {
    this->seed(RankingManager::ScoreDataPath, fullList(29));
    auto* m = this->start();
    // With 29 entries there is room, so 50 is appended although the lowest score on the list is
    // 100.
    EXPECT_TRUE(this->setScore(m, "me", 50));
    EXPECT_EQ(this->read(RankingManager::ScoreDataPath).size(), 30u);

    this->freshStore("second");
    this->seed(RankingManager::ScoreDataPath, Json::array({stored("me", 50, 3), stored("other", 80)}));
    m = this->start();
    EXPECT_FALSE(this->setScore(m, "me", 50)) << "the same score is refused";
    EXPECT_TRUE(this->setScore(m, "me", 60, 8));
    Json mine = this->read(std::string(RankingManager::ScoreDataPath) + "/0");
    EXPECT_EQ(mine["s"], 60);
    EXPECT_EQ(mine["m"], 8);
    // Nickname and profile now come from setScore ("nick-me", 11), where the seeded entry had
    // "p-me" and 1.
    EXPECT_EQ(mine["n"], "nick-me");
    EXPECT_EQ(mine["f"], 11);
}

// Reads the stored list back as text and searches it for what must not be there: the device id,
// the key and the secret made from it.
TYPED_TEST(RankingManagerTest, EntriesCarryAHashOfTheIdNotTheIdItself) {
    auto* m = this->start();
    const std::string device = "3f1c0d9e8b7a6f5e4d3c2b1a00998877";
    std::optional<bool> entered;
    m->SetScore(device, 1, 2, 3, "Angler", 77, 4, [&](bool ok) { entered = ok; });
    pump(*this->m_db, [&] { return entered.has_value(); });
    ASSERT_TRUE(entered.value_or(false));
    const std::string text = this->read(RankingManager::ScoreDataPath).dump();
    EXPECT_EQ(text.find(device), std::string::npos) << text;
    EXPECT_NE(text.find(RankingManager::entryId(device)), std::string::npos);
    EXPECT_EQ(RankingManager::entryId(device).size(), 40u);
    // One more character gives a different hash, so ids are not cut to a common beginning before
    // hashing.
    EXPECT_NE(RankingManager::entryId(device), RankingManager::entryId(device + "0"));
    // Neither the secret nor the key it is made from reaches the store.
    std::ifstream keyFile(Engine::Paths::combine(Engine::Paths::dataDir(), RankingManager::OwnerKeyFile));
    std::string key;
    std::getline(keyFile, key);
    // A missing key file leaves the string empty, and find() reports an empty string at position
    // 0. The length check makes that case fail here, with a clear cause.
    ASSERT_EQ(key.size(), 64u);
    EXPECT_EQ(text.find(key), std::string::npos);
    EXPECT_EQ(text.find(RankingManager::ownerSecret(device)), std::string::npos);
}

// Another device sees every listed id; presenting one (or the player's own id) is not the owner's secret.
TYPED_TEST(RankingManagerTest, AWriteWithACopiedIdIsRefused) {
    const Json list = Json::array({stored("victim", 500, 2), stored("other", 300)});
    this->seed(RankingManager::ScoreDataPath, list);
    this->start();
    const std::string copied = list[0]["i"].get<std::string>();
    // The forged entry keeps the victim's id and changes the score alone, so it differs from the
    // stored one in a single field.
    Json forgedEntry = list[0];
    forgedEntry["s"] = 1;
    // Three values that are not the victim's secret: the id as listed, the plain player id, and
    // the hashed id of someone else.
    for (const std::string& presented : {copied, std::string("victim"), RankingManager::entryId("forger")}) {
        SCOPED_TRACE(presented);
        CloudDbResult byField, byEntry;
        bool done = false;
        // The same change is tried on one field and as a transaction on the list. Only the second
        // callback sets done, so the test counts on the answers coming in the order of the
        // requests.
        this->m_db->setValue(std::string(RankingManager::ScoreDataPath) + "/0/s", 1, [&](const CloudDbResult& r) {
            byField = r;
        }, presented);
        this->m_db->runTransaction(RankingManager::ScoreDataPath, [forgedEntry](Json& v) {
            v[0] = forgedEntry;
            return Engine::eCloudDbTransaction::Commit;
        }, [&](const CloudDbResult& r) {
            byEntry = r;
            done = true;
        }, presented);
        pump(*this->m_db, [&] { return done; });
        for (const CloudDbResult* r : {&byField, &byEntry}) {
            EXPECT_EQ(r->status, Engine::eCloudDbStatus::Failed);
            EXPECT_NE(r->error.find("permission denied"), std::string::npos) << r->error;
        }
        EXPECT_EQ(this->read(RankingManager::ScoreDataPath), list);
    }
    // The owner's own device still can.
    std::optional<bool> entered;
    // The manager takes the plain player id, so no secret is passed in here. 600 is above the
    // seeded 500, so the score itself is no ground for a refusal.
    RankingManager::instance()->SetScore("victim", 1, 2, 3, "v", 600, 2, [&](bool ok) { entered = ok; });
    pump(*this->m_db, [&] { return entered.has_value(); });
    EXPECT_TRUE(entered.value_or(false));
    EXPECT_EQ(this->read(std::string(RankingManager::ScoreDataPath) + "/0/s"), 600);
}

// An entry written before ids were bound to a secret keeps reading; only the full list's lowest-entry rule
// changes it.
TYPED_TEST(RankingManagerTest, AnEntryOfTheOldIdsKeepsReadingAndGoesOnlyAsTheLowest) {
    Json list = fullList(30, 4);
    // entryId() gives 40 characters, so this one of 64 can't equal the id of a current player.
    list[4]["i"] = std::string(64, 'a');  // an old id: no secret has it as its digest
    this->seed(RankingManager::ScoreDataPath, list);
    auto* m = this->start();
    auto read = this->scores(m);
    ASSERT_EQ(read.size(), 30u);
    EXPECT_EQ(read.back().id, std::string(64, 'a'));
    // Index 4 holds 5, the lowest score. One less, 4, is refused; an equal 5 replaces the old
    // entry at the same index.
    EXPECT_FALSE(this->setScore(m, "new", list[4]["s"].get<long long>() - 1));
    EXPECT_TRUE(this->setScore(m, "new", list[4]["s"].get<long long>()));
    EXPECT_EQ(this->read(std::string(RankingManager::ScoreDataPath) + "/4/i"), RankingManager::entryId("new"));
}

// A client that skips the game's transaction and writes the list itself is stopped by the store.
TYPED_TEST(RankingManagerTest, AForgedFullListRewriteIsRefused) {
    const Json list = fullList(30);
    this->seed(RankingManager::ScoreDataPath, list);
    this->start();
    const std::string forger = RankingManager::entryId("forger");
    // Each attempt breaks the list in its own way: thirty entries of one player, a 31st entry at
    // the end, and a replacement at index 20, whose score of 120 is not the lowest.
    Json forged = Json::array();
    for (int i = 0; i < 30; ++i) forged.push_back(stored("forger", 999999));
    Json tooLong = list;
    tooLong.push_back(stored("forger", 1));
    Json notLowest = list;
    notLowest[20] = stored("forger", 999999);
    for (const Json& attempt : {forged, tooLong, notLowest}) {
        CloudDbResult seen;
        bool done = false;
        // The body ignores the list it is given and commits the prepared one, so none of the
        // manager's own checks take part.
        this->m_db->runTransaction(RankingManager::ScoreDataPath, [attempt](Json& v) {
            v = attempt;
            return Engine::eCloudDbTransaction::Commit;
        }, [&](const CloudDbResult& r) {
            seen = r;
            done = true;
        }, forger);
        pump(*this->m_db, [&] { return done; });
        EXPECT_EQ(seen.status, Engine::eCloudDbStatus::Failed);
        EXPECT_NE(seen.error.find("permission denied"), std::string::npos) << seen.error;
        EXPECT_EQ(this->read(RankingManager::ScoreDataPath), list);
    }
}

TYPED_TEST(RankingManagerTest, TwoProcessesEnteringScoresAtOnceLoseNothing) {
    this->start();
    // The helpers are other processes of this device: they share its data folder and so its owner key.
    Engine::Paths::setDataDir(this->m_dir);
    // The store variable carries either the Redis address or the SQLite file's path; the helper
    // tells them apart by how the text begins.
    const std::map<std::string, std::string> base = {
        {"TIDECREST_RANKING_STORE", this->m_settings.isRedis() ? this->m_settings.m_backend : this->m_settings.m_sqliteFile},
        {"TIDECREST_RANKING_PREFIX", this->m_settings.m_keyPrefix},
        {"TIDECREST_RANKING_DIR", this->m_dir}};
    std::vector<int> pids;
    // The helpers enter a0 to a14 and b0 to b14, thirty players for thirty places. Nobody has to
    // be replaced, so a missing entry means that one process overwrote the other's write.
    for (const char* who : {"a", "b"}) {
        auto env = base;
        env["TIDECREST_RANKING_PLAYERS"] = who;
        // The helper is a disabled test, so an ordinary run skips it; here it is started by name
        // in a process of its own.
        pids.push_back(TestSupport::spawnHelperTest("RankingHelper.DISABLED_EntersFifteenScores", env));
    }
    std::string report;
    EXPECT_TRUE(TestSupport::waitHelpers(pids, 120.0, report)) << report;
    Json list = this->read(RankingManager::ScoreDataPath);
    ASSERT_EQ(list.size(), 30u);
    // A set of ids is compared with the names expected, so a duplicate can't stand in for a lost
    // entry.
    std::set<std::string> ids;
    for (const auto& e : list) ids.insert(e["i"].get<std::string>());
    for (const char* who : {"a", "b"})
        for (int i = 0; i < 15; ++i) EXPECT_TRUE(ids.count(RankingManager::entryId(who + std::to_string(i)))) << who << i;
}

// The child process's side of the test above. Its input comes from the environment, and its own
// expectations decide how it ends, which waitHelpers() then looks at.
TEST(RankingHelper, DISABLED_EntersFifteenScores) {
    TestSupport::resetEngine();
    Engine::Paths::setDataDir(std::getenv("TIDECREST_RANKING_DIR"));
    const char* store = std::getenv("TIDECREST_RANKING_STORE");
    ASSERT_NE(store, nullptr);
    auto settings = shippedSettings();
    settings.m_backend = std::string(store).rfind("redis://", 0) == 0 ? store : "sqlite";
    settings.m_sqliteFile = store;
    settings.m_keyPrefix = std::getenv("TIDECREST_RANKING_PREFIX");
    // The process id keeps the helpers' cache files apart, since they share the folder.
    settings.m_cacheFile = std::string(std::getenv("TIDECREST_RANKING_DIR")) + "/cache-" + std::to_string(::getpid());
    settings.m_timeoutSeconds = 30;
    auto db = std::make_shared<CloudDatabase>(settings);
    auto* manager = Engine::Object::create("Ranking")->addComponent<RankingManager>();
    manager->setDatabase(db);
    std::optional<bool> signedIn;
    manager->Init([&](bool ok) { signedIn = ok; });
    pump(*db, [&] { return signedIn.has_value(); });
    ASSERT_TRUE(*signedIn);
    const std::string who = std::getenv("TIDECREST_RANKING_PLAYERS");
    int answered = 0, entered = 0;
    // All fifteen requests go out before the first answer is pumped, so they overlap within this
    // process as well as with the other one.
    for (int i = 0; i < 15; ++i)
        manager->SetScore(who + std::to_string(i), 1, 1, 1, "n", 1000 + i, 1, [&](bool ok) {
            ++answered;
            entered += ok ? 1 : 0;
        });
    pump(*db, [&] { return answered == 15; });
    EXPECT_EQ(entered, 15);
    TestSupport::resetEngine();
}

TYPED_TEST(RankingManagerTest, TheCloseTimeIsReadOnceOrAnsweredAsFailed) {
    auto* m = this->start();
    int calls = 0;
    // Starting from true and -1, the answer for an absent close time has to overwrite both, with
    // false and 0.
    bool ok = true;
    int64_t ms = -1;
    m->GetCloseTime([&](bool success, Engine::DateTime, int64_t value) {
        ++calls;
        ok = success;
        ms = value;
    });
    pump(*this->m_db, [&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ok) << "an absent close time";
    EXPECT_EQ(ms, 0);

    this->freshStore("close");
    // Milliseconds since the Unix epoch, a moment that the checks below place in 2026, in UTC.
    this->seed(RankingManager::ScoreDataClosePath, 1767225600000LL);
    m = this->start();
    Engine::DateTime close;
    // Back to zero, otherwise the pump below would find its condition met by the first answer and
    // stop before the second.
    calls = 0;
    m->GetCloseTime([&](bool success, Engine::DateTime at, int64_t value) {
        ++calls;
        ok = success;
        close = at;
        ms = value;
    });
    pump(*this->m_db, [&] { return calls > 0; });
    EXPECT_TRUE(ok);
    EXPECT_EQ(ms, 1767225600000LL);
    EXPECT_EQ(close.year(), 2026);
    EXPECT_EQ(close.kind(), Engine::DateTimeKind::Utc);
}

TYPED_TEST(RankingManagerTest, ThePreviousSeasonSharesPlacesAndItsRewardIsTakenOnce) {
    // Scores of 100, 90, 90 and 80 give the places 1, 2, 2 and 4: equal scores share a place and
    // the next one is skipped. The stamps 5 and 4 don't break the tie.
    this->seed(RankingManager::ScoreDataBackupPath,
               Json::array({stored("a", 100), stored("b", 90, 1, 5), stored("me", 90, 1, 4), stored("d", 80)}));
    auto* m = this->start();
    std::optional<std::vector<RankingManager::UserScore>> list;
    int64_t mine = 0;
    bool done = false;
    m->GetBackupScore("me", [&](bool ok, const auto& scores, int64_t place) {
        EXPECT_TRUE(ok);
        list = scores;
        mine = place;
        done = true;
    });
    pump(*this->m_db, [&] { return done; });
    ASSERT_TRUE(list.has_value());
    std::vector<int64_t> places;
    for (const auto& s : *list) places.push_back(s.ranking);
    EXPECT_EQ(places, (std::vector<int64_t>{1, 2, 2, 4}));
    EXPECT_EQ(mine, 2);

    // IsReward and ReceiveReward take the same arguments, so one helper calls either through a
    // member pointer and waits for its answer.
    auto ask = [&](auto call) {
        std::optional<bool> answer;
        (m->*call)("me", [&](bool ok) { answer = ok; });
        pump(*this->m_db, [&] { return answer.has_value(); });
        return *answer;
    };
    EXPECT_TRUE(ask(&RankingManager::IsReward));
    EXPECT_TRUE(ask(&RankingManager::ReceiveReward));
    // "me" was seeded at index 2, and that is where the reward flag appears. Once it is set, both
    // calls answer false.
    EXPECT_EQ(this->read(std::string(RankingManager::ScoreDataBackupPath) + "/2/r"), true);
    EXPECT_FALSE(ask(&RankingManager::IsReward));
    EXPECT_FALSE(ask(&RankingManager::ReceiveReward));
}

// The previous season's list, its rewards and the close time, against a client writing them itself.
TYPED_TEST(RankingManagerTest, ThePreviousSeasonAndTheCloseTimeChangeOnlyByTheirRules) {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    using std::chrono::system_clock;
    // This process's clock is enough here, as the times built from it lie a day or more from now,
    // or an hour short of that.
    const long long now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const std::string previous = RankingManager::ScoreDataBackupPath;
    const std::string close = RankingManager::ScoreDataClosePath;
    const Json lastSeason = Json::array({stored("a", 100), stored("me", 90), stored("c", 80)});
    const Json thisSeason = Json::array({stored("me", 70), stored("c", 60)});
    const long long open = now + 86400000LL;  // the season closes tomorrow
    struct Case {
        const char* what;
        std::string path;
        Json value;
        std::string presenting;  // a player whose secret is presented; "copied:" + player presents that id
        bool allowed;
    };
    // In the previous list "a" is at index 0 and "me" at index 1, so a path under /0 belongs to
    // "a" and one under /1 to "me". A single write is allowed: the owner setting the own reward
    // flag from unset to true.
    const std::vector<Case> cases = {
        {"a forged first place", previous + "/0", stored("forger", 999999), "forger", false},
        {"a forged first place under its owner's copied id", previous + "/0/s", 999999, "copied:a", false},
        {"a forged previous list", previous, Json::array({stored("forger", 999999)}), "forger", false},
        {"another's reward flag", previous + "/0/r", true, "forger", false},
        {"another's reward flag under the copied id", previous + "/0/r", true, "copied:a", false},
        {"the own reward flag", previous + "/1/r", true, "me", true},
        {"the own reward flag taken back", previous + "/1/r", false, "me", false},
        {"the own place raised", previous + "/1/s", 101, "me", false},
        {"the close time moved on", close, open + 86400000LL, "me", false},
        {"the close time moved back", close, open - 3600000LL, "me", false},
        {"a rollover before the season closed", RankingManager::ScoreDataRoot,
         Json{{"close", open + 7 * 86400000LL}, {"scores", nullptr}, {"backup", {{"scores", thisSeason}}}}, "me", false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own store, so an allowed write can't change the ground for the case
        // after it. The seeds come before start(), which seed() insists on.
        this->freshStore("season" + std::to_string(++n));
        this->seed(previous, lastSeason);
        this->seed(RankingManager::ScoreDataPath, thisSeason);
        this->seed(close, open);
        this->start();
        // "copied:" has seven characters, so "copied:a" presents the listed id of "a", while a
        // plain name presents that player's real secret.
        const std::string secret = c.presenting.rfind("copied:", 0) == 0
                                       ? RankingManager::entryId(c.presenting.substr(7))
                                       : RankingManager::ownerSecret(c.presenting);
        CloudDbResult seen;
        bool done = false;
        this->m_db->setValue(c.path, c.value, [&](const CloudDbResult& r) {
            seen = r;
            done = true;
        }, secret);
        pump(*this->m_db, [&] { return done; });
        EXPECT_EQ(seen.ok(), c.allowed) << seen.error;
        if (!c.allowed) {
            // Being refused is not enough: the reason must be the permission, and the previous
            // list and close time must be unchanged.
            EXPECT_NE(seen.error.find("permission denied"), std::string::npos) << seen.error;
            EXPECT_EQ(this->read(previous), lastSeason);
            EXPECT_EQ(this->read(close), open);
        }
    }
}

// The season's server side rolls over once the close time has passed: the list moves to the previous
// season whole, the new one starts empty and closes later. Nothing else passes for a rollover.
TYPED_TEST(RankingManagerTest, ARolloverMovesTheListOnlyOnceTheSeasonHasClosed) {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    using std::chrono::system_clock;
    const long long now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const Json lastSeason = Json::array({stored("a", 100)});
    const Json thisSeason = Json::array({stored("me", 70), stored("c", 60)});
    // The season ended a second ago, so the closing time itself no longer stands in the way of a
    // rollover.
    const long long closed = now - 1000;
    const long long next = now + 7 * 86400000LL;
    // Builds the value of the whole ranking root, because a rollover changes close time, list and
    // previous list in one write. A null for the scores means an empty new season.
    auto arena = [](long long closeAt, Json scores, Json backup) {
        return Json{{"close", closeAt}, {"scores", std::move(scores)}, {"backup", {{"scores", std::move(backup)}}}};
    };
    struct Case {
        const char* what;
        Json value;
        bool allowed;
    };
    Json forgedTop = thisSeason;
    forgedTop[0]["s"] = 999999;
    // Each refused case departs from the valid rollover in one point. The time gone by is now -
    // 500: later than the old close at now - 1000, yet already past, so being later than the old
    // close does not suffice.
    const std::vector<Case> cases = {
        {"the rollover", arena(next, nullptr, thisSeason), true},
        {"a rollover with a forged first place", arena(next, nullptr, forgedTop), false},
        {"a rollover keeping the list", arena(next, thisSeason, thisSeason), false},
        {"a rollover to a time gone by", arena(now - 500, nullptr, thisSeason), false},
        {"a rollover that keeps the old list", arena(next, nullptr, lastSeason), false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        this->freshStore("rollover" + std::to_string(++n));
        this->seed(RankingManager::ScoreDataBackupPath, lastSeason);
        this->seed(RankingManager::ScoreDataPath, thisSeason);
        this->seed(RankingManager::ScoreDataClosePath, closed);
        this->start();
        CloudDbResult seen;
        bool done = false;
        // No secret is presented, so a rollover is let through or refused by what it writes and
        // when.
        this->m_db->runTransaction(RankingManager::ScoreDataRoot, [&c](Json& v) {
            v = c.value;
            return Engine::eCloudDbTransaction::Commit;
        }, [&](const CloudDbResult& r) {
            seen = r;
            done = true;
        });
        pump(*this->m_db, [&] { return done; });
        EXPECT_EQ(seen.ok(), c.allowed) << seen.error;
        if (c.allowed) {
            EXPECT_EQ(this->read(RankingManager::ScoreDataBackupPath), thisSeason);
            // The emptied list is absent from the store, which reads as null and not as an empty
            // array.
            EXPECT_TRUE(this->read(RankingManager::ScoreDataPath).is_null());
            EXPECT_EQ(this->read(RankingManager::ScoreDataClosePath), next);
        } else {
            EXPECT_EQ(this->read(RankingManager::ScoreDataBackupPath), lastSeason);
            EXPECT_EQ(this->read(RankingManager::ScoreDataClosePath), closed);
        }
    }
}

// A rule planted in the store in place of the game's (here one that lets the list grow to 31): on a Redis
// server the game's client then writes nothing at all; the embedded file takes the game's own back.
TYPED_TEST(RankingManagerTest, APlantedRuleNeverLetsAThirtyFirstEntryIn) {
    const Json list = fullList(30);
    this->seed(RankingManager::ScoreDataPath, list);
    auto planted = this->m_settings;
    ASSERT_EQ(planted.m_rules.size(), 1u);
    // The seeded list has 30 entries, so under the planted limit one more would fit.
    planted.m_rules[0].maxEntries = 31;
    std::string error;
    if (this->m_settings.isRedis()) {
        ASSERT_TRUE(TestSupport::installRules(planted, error)) << error;
    } else {
        // The backend object lives in this block alone and is gone before the game's client opens
        // the same file.
        Engine::SqliteCloudDbBackend file(this->m_settings.m_sqliteFile, 5.0);
        ASSERT_TRUE(file.installRules(planted.m_rules, error)) << error;
    }
    // Set up by hand, since start() would install the shipped rules again and so remove the
    // planted one before the test begins.
    this->m_db = std::make_shared<CloudDatabase>(this->m_settings);  // the game's client, rules as shipped
    auto* manager = Engine::Object::create("Ranking")->addComponent<RankingManager>();
    manager->setDatabase(this->m_db);
    std::optional<bool> signedIn;
    manager->Init([&](bool ok) { signedIn = ok; });
    pump(*this->m_db, [&] { return signedIn.has_value(); });
    ASSERT_TRUE(signedIn.value_or(false));

    CloudDbResult appended;
    bool done = false;
    // The forger presents the secret that belongs to the new entry, so a missing secret can't be
    // what gets it refused.
    this->m_db->runTransaction(RankingManager::ScoreDataPath, [](Json& v) {
        v.push_back(stored("forger", 999999));
        return Engine::eCloudDbTransaction::Commit;
    }, [&](const CloudDbResult& r) {
        appended = r;
        done = true;
    }, RankingManager::ownerSecret("forger"));
    pump(*this->m_db, [&] { return done; });
    EXPECT_EQ(appended.status, Engine::eCloudDbStatus::Failed);
    EXPECT_NE(appended.error.find("permission denied"), std::string::npos) << appended.error;
    EXPECT_EQ(this->read(RankingManager::ScoreDataPath), list);
    // The game's own entry: refused outright under rules that are not the game's, let through where the
    // game's rules are back in force.
    EXPECT_EQ(this->setScore(manager, "newcomer", 500), !this->m_settings.isRedis());
    EXPECT_EQ(this->read(RankingManager::ScoreDataPath).size(), 30u);
}

TYPED_TEST(RankingManagerTest, WrongShapedEntriesFailTheReadAndTheListIsKept) {
    Json list = Json::array({stored("a", 100), stored("b", 90)});
    // One score is text. A single entry of the wrong type fails the read of the whole list; it is
    // not just left out.
    list[1]["s"] = "ninety";
    this->seed(RankingManager::ScoreDataPath, list);
    auto* m = this->start();
    bool ok = true, done = false;
    m->GetScoreAll([&](bool success, const auto&) {
        ok = success;
        done = true;
    });
    pump(*this->m_db, [&] { return done; });
    EXPECT_FALSE(ok);
    // Two entries leave plenty of room for 50, so the refusal comes from the list that can't be
    // read. Nothing is written over it, as the next check shows.
    EXPECT_FALSE(this->setScore(m, "c", 50));
    EXPECT_EQ(this->read(RankingManager::ScoreDataPath), list);
}

// Nothing reaches the database for these.
TEST(RankingManagerGuards, ScoreZeroAnEmptyIdOrNoDatabaseAnswerFalseAtOnce) {
    TestSupport::resetEngine();
    auto* m = Engine::Object::create("Ranking")->addComponent<RankingManager>();
    std::vector<bool> answers;
    // The first call has valid values and fails for want of a database; the next two also have a
    // score of zero and an empty id.
    m->SetScore("me", 1, 1, 1, "n", 10, 1, [&](bool ok) { answers.push_back(ok); });
    m->SetScore("me", 1, 1, 1, "n", 0, 1, [&](bool ok) { answers.push_back(ok); });
    m->SetScore("", 1, 1, 1, "n", 10, 1, [&](bool ok) { answers.push_back(ok); });
    // A missing callback has to be accepted, and it adds nothing to the answers: three are
    // expected from four calls.
    m->SetScore("me", 1, 1, 1, "n", 10, 1, nullptr);
    // There is no pump before this, so the answers must have been given inside the calls.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    bool listOk = true;
    // Ends up false only for an answer of failure with an empty list.
    m->GetScoreAll([&](bool ok, const auto& scores) { listOk = ok || !scores.empty(); });
    EXPECT_FALSE(listOk) << "not initialised: answered false at once";
    TestSupport::resetEngine();
}

TEST(RankingManagerOrder, CompareRankingPutsHigherScoresThenLaterStampsFirst) {
    // Both entries start with the same default stamp, so the scores alone decide at first. A
    // negative result means that the first argument ranks higher.
    RankingManager::UserScore a("a", 0, 0, 0, "", 100, 0), b("b", 0, 0, 0, "", 90, 0);
    EXPECT_LT(RankingManager::CompareRanking(a, b), 0);
    EXPECT_GT(RankingManager::CompareRanking(b, a), 0);
    b.score = 100;
    b.stamp = 5;
    EXPECT_GT(RankingManager::CompareRanking(a, b), 0) << "the later write first";
    // With score and stamp equal the result is 0; the differing ids don't count.
    a.stamp = 5;
    EXPECT_EQ(RankingManager::CompareRanking(a, b), 0);
    EXPECT_EQ(RankingManager::ConvertTime(0).year(), 1970);
}

TEST(RankingManagerInit, ASecondInitAnswersAtOnceWithoutLosingTheFirst) {
    TestSupport::resetEngine();
    const std::string dir = TestSupport::makeTempDir("ranking-init");
    Engine::CloudDatabaseSettings settings;
    settings.m_sqliteFile = dir + "/store.sqlite";
    auto db = std::make_shared<CloudDatabase>(settings);
    auto* m = Engine::Object::create("Ranking")->addComponent<RankingManager>();
    m->setDatabase(db);
    std::vector<std::string> answers;
    m->Init([&](bool ok) { answers.push_back(ok ? "first:true" : "first:false"); });
    // The second call comes while the first is still waiting for the database. It is answered
    // false at once, ahead of the first, and must not replace the first one's callback.
    m->Init([&](bool ok) { answers.push_back(ok ? "while running:true" : "while running:false"); });
    pump(*db, [&] { return answers.size() == 2; });
    // No pump follows, so an Init after a successful one has to answer true within the call.
    m->Init([&](bool ok) { answers.push_back(ok ? "after:true" : "after:false"); });
    EXPECT_EQ(answers, (std::vector<std::string>{"while running:false", "first:true", "after:true"}));
    TestSupport::resetEngine();
    std::filesystem::remove_all(dir);
}

TEST(RankingManagerInit, AStoreThatCannotBeReachedAnswersFalse) {
    TestSupport::resetEngine();
    Engine::CloudDatabaseSettings settings;
    // A loopback port picked as free, so no Redis server is expected to answer there. The timeout
    // of one second keeps the failure short.
    settings.m_backend = "redis://127.0.0.1:" + std::to_string(TestSupport::freeLoopbackPort());
    settings.m_timeoutSeconds = 1;
    auto db = std::make_shared<CloudDatabase>(settings);
    auto* m = Engine::Object::create("Ranking")->addComponent<RankingManager>();
    m->setDatabase(db);
    std::optional<bool> answer;
    m->Init([&](bool ok) { answer = ok; });
    pump(*db, [&] { return answer.has_value(); });
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(m->isInit());
    // The cause of the failure stays readable on the manager after the callback has said false.
    EXPECT_EQ(m->dependencyStatus(), RankingManager::eDependencyStatus::UnavailableOther);
    TestSupport::resetEngine();
}

}  // namespace
