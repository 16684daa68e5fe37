/*
 * Runs the same database tests against an embedded SQLite file and a Redis server, then checks
 * settings, addresses, offline reads and path joining. A request goes into a CloudDatabase queue,
 * a worker carries it out, and its callback runs when the test calls
 * CloudDatabase::dispatchCompletions. The helpers therefore wait for the worker first, then
 * dispatch, and only then read the result. Clients opened within a test share one store through
 * the fixture's settings, so data or rules put in place through one bind the next. Two tests work
 * together across processes: one starts the other as a helper.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "Engine/Core/Log.h"
#include "Engine/Net/CloudDatabase.h"
#include "Engine/Net/CloudDbReference.h"
#include "Engine/Net/CloudDbTree.h"
#include "Engine/Net/RedisCloudDbBackend.h"
#include "tests/support/CloudStores.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HelperProcess.h"
#include "tests/support/RedisServer.h"
#include "tests/support/SpinUntil.h"
#include "tests/support/TestSupport.h"

using namespace Engine;
using Json = nlohmann::json;

namespace {

// Waits for the worker, then runs the answers the way the frame loop does, until `op` answered.
void await(CloudDatabase& db, const CloudDbOperationRef& op) {
    // An idle worker alone does not mean the callback has run, so each round waits and then
    // dispatches. The bound turns a lost answer into a failed check instead of an endless loop.
    for (int i = 0; i < 50 && !op->isDone(); ++i) {
        ASSERT_TRUE(db.waitIdle(20.0));
        CloudDatabase::dispatchCompletions();
    }
    // A failed ASSERT leaves only this function, so the caller carries on with whatever result it
    // has.
    ASSERT_TRUE(op->isDone());
}

// The owner and score keys must match the fields that entry() writes, or the rule would look at
// fields the entries do not have.
CloudDbListRule listRule(int max) {
    CloudDbListRule rule;
    rule.path = "game/list";
    rule.maxEntries = max;
    rule.ownerKey = "i";
    rule.scoreKey = "s";
    return rule;
}

// An entry owned by whoever presents the secret `owner`: it carries the secret's digest.
Json entry(const std::string& owner, long long score) { return {{"i", CloudDbRules::ownerId(owner)}, {"s", score}}; }

// Instantiated once for each store type, with Store::prepare filling in the settings. The base
// depends on the template parameter, so the tests have to reach its members through `this->`.
template <class Store>
class CloudDatabaseTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_dir = TestSupport::makeTempDir("clouddb");
        std::string error;
        ASSERT_TRUE(Store::prepare(m_settings, m_dir, error)) << error;
    }
    void TearDown() override {
        // Lets go of the clients before their directory is deleted, as they may still have files
        // open in it.
        m_databases.clear();
        // With an error code, remove_all reports a failed delete here instead of throwing.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
        EngineFixture::TearDown();
    }

    // Opens one more client on the current store. The rules go into a copy of the settings, so
    // they do not carry over to the next client, and they are installed before that client exists.
    std::shared_ptr<CloudDatabase> open(std::vector<CloudDbListRule> rules = {}) {
        CloudDatabaseSettings settings = m_settings;
        settings.m_rules = std::move(rules);
        // On Redis the operator installs a client's rules; the embedded file takes them from the client.
        std::string error;
        if (!settings.m_rules.empty()) {
            EXPECT_TRUE(TestSupport::installRules(settings, error)) << error;
        }
        auto db = std::make_shared<CloudDatabase>(settings);
        // Keeps the client alive until TearDown, even after the test's own pointer is gone.
        m_databases.push_back(db);
        return db;
    }

    CloudDbResult get(CloudDatabase& db, const std::string& path) {
        CloudDbResult seen;
        // The callback writes into a local variable by reference, so the operation has to be
        // finished before this function returns.
        auto op = db.getValue(path, [&](const CloudDbResult& r) { seen = r; });
        await(db, op);
        return seen;
    }
    // `writer` is the secret the write is made under. The list rules compare its digest with the
    // owner id held in an entry.
    CloudDbResult set(CloudDatabase& db, const std::string& path, Json value, const std::string& writer = {}) {
        CloudDbResult seen;
        auto op = db.setValue(path, std::move(value), [&](const CloudDbResult& r) { seen = r; }, writer);
        await(db, op);
        return seen;
    }
    // A transaction that puts `value` in place of whatever is there.
    CloudDbResult replaceAll(CloudDatabase& db, const std::string& path, Json value, const std::string& writer) {
        CloudDbResult seen;
        // `value` is copied into the current value and not moved, so the function gives the same
        // result if it is run again.
        auto op = db.runTransaction(path, [value](Json& current) {
            current = value;
            return eCloudDbTransaction::Commit;
        }, [&](const CloudDbResult& r) { seen = r; }, writer);
        await(db, op);
        return seen;
    }

    std::string m_dir;
    // Each open() copies these settings, so changing them moves later clients to another store and
    // leaves those already open alone.
    CloudDatabaseSettings m_settings;
    std::vector<std::shared_ptr<CloudDatabase>> m_databases;
};

using Stores = ::testing::Types<TestSupport::SqliteStore, TestSupport::RedisStore>;
TYPED_TEST_SUITE(CloudDatabaseTest, Stores, TestSupport::CloudStoreNames);

TYPED_TEST(CloudDatabaseTest, ValuesComeBackAsWrittenAndListsAsArrays) {
    auto db = this->open();
    // The big number is 2^53 + 1, which a double cannot hold, so a store that passed integers
    // through floating point would fail the comparison. The name checks text beyond ASCII.
    const Json tree = {{"name", "낚시왕"}, {"big", 9007199254740993LL}, {"neg", -42}, {"ratio", 0.5}, {"on", true},
                       {"list", Json::array({Json{{"a", 1}}, Json{{"a", 2}}})}};
    ASSERT_TRUE(this->set(*db, "game/tree", tree).ok());
    CloudDbResult read = this->get(*db, "game/tree");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.value, tree);
    // Array elements are addressed by their index as a path part.
    EXPECT_EQ(this->get(*db, "game/tree/list/1/a").value, 2);
    EXPECT_EQ(this->get(*db, "game").value, Json({{"tree", tree}}));
    EXPECT_TRUE(this->get(*db, "game/none").value.is_null()) << "an absent value reads as null";

    // A child write changes only that child; a write above a scalar replaces it; null removes.
    ASSERT_TRUE(this->set(*db, "game/tree/list/0/a", 10).ok());
    EXPECT_EQ(this->get(*db, "game/tree/list").value, Json::parse(R"([{"a":10},{"a":2}])"));
    ASSERT_TRUE(this->set(*db, "game/tree/name/first", "x").ok());
    EXPECT_EQ(this->get(*db, "game/tree/name").value, Json({{"first", "x"}}));
    ASSERT_TRUE(this->set(*db, "game/tree", nullptr).ok());
    // `tree` was the only child of `game`, so removing it leaves the parent absent as well.
    EXPECT_TRUE(this->get(*db, "game").value.is_null());
}

TYPED_TEST(CloudDatabaseTest, BadRequestsAnswerFailedOnTheMainThreadOnly) {
    auto db = this->open();
    std::vector<std::string> errors;
    auto record = [&](const CloudDbResult& r) { errors.push_back(r.ok() ? "ok" : r.error); };
    // The requests fail for different reasons, among them a dot in a path key, a slash in a child
    // key and a missing transaction function.
    auto a = db->getValue("game/bad.key", record);
    auto b = db->setValue("game/x", Json{{"a/b", 1}}, record);
    auto c = db->setValue("", 1, record);
    auto d = db->runTransaction("game/x", nullptr, record);
    EXPECT_TRUE(errors.empty()) << "answers wait for the frame loop";
    // There is no waitIdle before this: the refusals are already queued when the calls return.
    CloudDatabase::dispatchCompletions();
    ASSERT_EQ(errors.size(), 4u);
    for (const auto& e : errors) EXPECT_NE(e, "ok");
    EXPECT_TRUE(a->isDone() && b->isDone() && c->isDone() && d->isDone());
}

TYPED_TEST(CloudDatabaseTest, TransactionsCommitFromTheNewestValueAndAbortsChangeNothing) {
    auto db = this->open();
    ASSERT_TRUE(this->set(*db, "game/counter", 5).ok());
    CloudDbResult seen;
    // The function gets the stored value, edits it in place and says by its return value whether
    // to keep the edit. Here 5 becomes 6, and the result carries the committed value.
    auto op = db->runTransaction("game/counter", [](Json& v) {
        v = v.get<int>() + 1;
        return eCloudDbTransaction::Commit;
    }, [&](const CloudDbResult& r) { seen = r; });
    await(*db, op);
    ASSERT_TRUE(seen.ok()) << seen.error;
    EXPECT_EQ(seen.value, 6);

    auto aborted = db->runTransaction("game/counter", [](Json& v) {
        // The edit touches only the function's working value, so Abort leaves 6 in the store.
        v = 100;
        return eCloudDbTransaction::Abort;
    }, [&](const CloudDbResult& r) { seen = r; });
    await(*db, aborted);
    EXPECT_EQ(seen.status, eCloudDbStatus::Aborted);
    EXPECT_EQ(this->get(*db, "game/counter").value, 6);

    // An exception from the function ends as a Failed result and does not escape the worker. The
    // return type is spelled out because the body has no return statement to deduce it from.
    auto throws = db->runTransaction("game/counter", [](Json&) -> eCloudDbTransaction {
        throw std::runtime_error("boom");
    }, [&](const CloudDbResult& r) { seen = r; });
    await(*db, throws);
    EXPECT_EQ(seen.status, eCloudDbStatus::Failed);
    EXPECT_EQ(this->get(*db, "game/counter").value, 6);
}

TYPED_TEST(CloudDatabaseTest, TheTimestampPlaceholderBecomesTheServersTime) {
    auto db = this->open();
    long long before = 0, after = 0;
    auto t0 = db->getServerTime([&](const CloudDbResult& r) { before = r.value.get<long long>(); });
    await(*db, t0);
    // Reading the server's clock before and after the write brackets the stamp without relying on
    // the test machine's clock. Both bounds are inclusive, as all three can fall in the same
    // millisecond.
    ASSERT_TRUE(this->set(*db, "game/stamp", Json{{"t", CloudDbTree::serverTimestamp()}}).ok());
    auto t1 = db->getServerTime([&](const CloudDbResult& r) { after = r.value.get<long long>(); });
    await(*db, t1);
    const Json stamp = this->get(*db, "game/stamp/t").value;
    ASSERT_TRUE(stamp.is_number_integer()) << stamp.dump();
    EXPECT_GE(stamp.get<long long>(), before);
    EXPECT_LE(stamp.get<long long>(), after);
    EXPECT_GT(before, 1'600'000'000'000LL);
}

TYPED_TEST(CloudDatabaseTest, EqualityQueriesAnswerTheMatchingChildrenByKey) {
    auto db = this->open();
    ASSERT_TRUE(this->set(*db, "game/list", Json::array({entry("a", 1), entry("b", 2), entry("a", 3)})).ok());
    CloudDbResult seen;
    // Entries hold the digest of the owner's secret, so the query must look for the digest too.
    auto op = db->queryEqual("game/list", "i", CloudDbRules::ownerId("a"), [&](const CloudDbResult& r) { seen = r; });
    await(*db, op);
    ASSERT_TRUE(seen.ok());
    // Matches keep their original keys: places 0 and 2 come back as an object, not as a packed
    // array, so the caller still knows where each entry sits.
    EXPECT_EQ(seen.value, Json({{"0", entry("a", 1)}, {"2", entry("a", 3)}}));
    auto none = db->queryEqual("game/list", "i", "z", [&](const CloudDbResult& r) { seen = r; });
    await(*db, none);
    // Finding nothing is a success with a null value, not an error.
    EXPECT_TRUE(seen.ok());
    EXPECT_TRUE(seen.value.is_null());
}

// What the store's rules let through, from a full list of three: a:10, b:20, c:30.
TYPED_TEST(CloudDatabaseTest, TheStoreRefusesWritesThatBreakTheListRules) {
    auto seed = this->open();
    const Json full = Json::array({entry("a", 10), entry("b", 20), entry("c", 30)});
    struct Case {
        const char* what;
        std::string path;
        Json value;
        std::string writer;
        bool allowed;
    };
    // Writers may change their own entry. Anyone else may take only the lowest place of a full
    // list, with a score at least as high: against a:10, d passes with 10 and fails with 9.
    // Presenting an owner id copied from the list does not help, because the id is compared with
    // the digest of the secret, not with the secret itself.
    const std::vector<Case> cases = {
        {"the writer's own entry", "game/list/1", entry("b", 25), "b", true},
        {"one field of the writer's own entry", "game/list/1/s", 26, "b", true},
        {"one field of another player's entry", "game/list/1/s", 99, "d", false},
        {"the lowest entry taken over by an equal score", "game/list/0", entry("d", 10), "d", true},
        {"the lowest entry taken over by a lower score", "game/list/0", entry("d", 9), "d", false},
        {"an entry that is not the lowest", "game/list/1", entry("d", 99), "d", false},
        {"an entry naming someone else", "game/list/1", entry("b", 99), "d", false},
        {"no writer", "game/list/1", entry("b", 99), "", false},
        {"the owner id copied from the list", "game/list/1", entry("b", 99), CloudDbRules::ownerId("b"), false},
        {"a copied owner id taking the lowest entry", "game/list/0",
         Json{{"i", CloudDbRules::ownerId("a")}, {"s", 11}}, CloudDbRules::ownerId("a"), false},
        {"a fourth entry", "game/list", Json::array({entry("a", 10), entry("b", 20), entry("c", 30), entry("d", 40)}), "d", false},
        {"an entry removed", "game/list/2", nullptr, "c", false},
        {"the whole list rewritten", "game/list", Json::array({entry("d", 50), entry("d", 60), entry("d", 70)}), "d", false},
        {"a write above the list", "game", Json{{"list", Json::array({entry("d", 1)})}}, "d", false},
    };
    // The number goes into both the key prefix and the file name, so each case gets a store of its
    // own on either backend.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh store each time: seeded before the rules are installed by the ruled client.
        this->m_settings.m_keyPrefix += "-" + std::to_string(++n);
        this->m_settings.m_sqliteFile = this->m_dir + "/rules" + std::to_string(n) + ".sqlite";
        // This client brings no rules, so it can write the full list in one go; under the rules a
        // write of the whole list is refused.
        auto plain = this->open();
        ASSERT_TRUE(this->set(*plain, "game/list", full).ok());
        auto ruled = this->open({listRule(3)});
        CloudDbResult byWrite = this->set(*ruled, c.path, c.value, c.writer);
        EXPECT_EQ(byWrite.ok(), c.allowed) << byWrite.error;
        if (!c.allowed) {
            // Checks the reason as well, so that a refusal for some other cause, such as a
            // malformed path, does not pass for a rule at work.
            EXPECT_NE(byWrite.error.find("permission denied"), std::string::npos) << byWrite.error;
            EXPECT_EQ(this->get(*ruled, "game/list").value, full) << "a refused write changes nothing";
        }
        // The same through a transaction, checked where the data lives as well.
        if (!c.allowed && c.path == "game/list") {
            CloudDbResult byTransaction = this->replaceAll(*ruled, c.path, c.value, c.writer);
            EXPECT_EQ(byTransaction.status, eCloudDbStatus::Failed);
            EXPECT_EQ(this->get(*ruled, "game/list").value, full);
        }
        // Rules stay with the store: a client that knows none is held to them too.
        auto unruled = this->open();
        EXPECT_FALSE(this->set(*unruled, "game/list", Json::array({entry("x", 1)}), "x").ok());
    }
}

TYPED_TEST(CloudDatabaseTest, ANotFullListTakesANewEntryButNotAnotherPlayersPlace) {
    auto plain = this->open();
    ASSERT_TRUE(this->set(*plain, "game/list", Json::array({entry("a", 10), entry("b", 20)})).ok());
    auto db = this->open({listRule(3)});
    // The score of 50 beats the 10 stored there, but with two entries out of three there is still
    // a free place, so nobody has to give way.
    EXPECT_FALSE(this->set(*db, "game/list/0", entry("d", 50), "d").ok()) << "only a full list gives up a place";
    // Index 2 is the free place. A score of 5 is accepted there although it is the lowest in the
    // list.
    EXPECT_TRUE(this->set(*db, "game/list/2", entry("d", 5), "d").ok());
    EXPECT_EQ(this->get(*db, "game/list").value.size(), 3u);
}

TYPED_TEST(CloudDatabaseTest, QueuedRequestsAnswerCancelledWhenCancelledOrShutDown) {
    auto db = this->open();
    std::vector<eCloudDbStatus> seen;
    // Holds the worker so that the requests behind it are still queued.
    std::atomic<bool> release{false};
    // The function runs on the worker while the test thread goes on, hence the atomic flag between
    // them.
    auto blocker = db->runTransaction("game/block", [&](Json& v) {
        TestSupport::spinUntil([&] { return release.load(); });  // gives up rather than holding the worker for ever
        v = 1;
        return eCloudDbTransaction::Commit;
    }, [&](const CloudDbResult& r) { seen.push_back(r.status); });
    auto cancelled = db->getValue("game/a", [&](const CloudDbResult& r) { seen.push_back(r.status); });
    auto dropped = db->getValue("game/b", [&](const CloudDbResult& r) { seen.push_back(r.status); });
    // Reaches the read while it still waits behind the blocker, so it is answered Cancelled; the
    // read queued after it still runs.
    cancelled->cancel();
    std::thread releaser([&] { release = true; });
    releaser.join();
    ASSERT_TRUE(db->waitIdle(20.0));
    CloudDatabase::dispatchCompletions();
    // Answers arrive in the order of the requests, with the cancelled one in its own place.
    EXPECT_EQ(seen, (std::vector<eCloudDbStatus>{eCloudDbStatus::Ok, eCloudDbStatus::Cancelled, eCloudDbStatus::Ok}));

    seen.clear();
    // `running` tells the test that the worker has entered the transaction; `hold` tells the
    // worker that it may leave.
    std::atomic<bool> hold{false}, running{false};
    auto busy = db->runTransaction("game/block", [&](Json& v) {
        running = true;
        TestSupport::spinUntil([&] { return hold.load(); });
        v = 2;
        return eCloudDbTransaction::Commit;
    }, [&](const CloudDbResult& r) { seen.push_back(r.status); });
    auto queued = db->getValue("game/a", [&](const CloudDbResult& r) { seen.push_back(r.status); });
    const bool inside = TestSupport::spinUntil([&] { return running.load(); });  // the worker is inside the transaction
    // The ASSERT below leaves the test, so the worker is let go first.
    if (!inside) hold = true;
    ASSERT_TRUE(inside) << "the worker never started the transaction";
    // Shutdown lets the running transaction finish, and that waits for `hold`, which this thread
    // has yet to set. Calling it from here would block the thread that has to release it.
    std::thread stopper([&] { db->shutdown(); });
    const bool answered =
        TestSupport::spinUntil([&] { return queued->isDone(); }, [] { CloudDatabase::dispatchCompletions(); });
    hold = true;
    // Joined before the next ASSERT can leave the test: destroying a std::thread that is still
    // joinable ends the whole program.
    stopper.join();
    ASSERT_TRUE(answered) << "the queued read was never answered as the database stopped";
    CloudDatabase::dispatchCompletions();
    ASSERT_EQ(seen.size(), 2u);
    // The order differs from that of the requests: the queued read is answered while the
    // transaction is still held.
    EXPECT_EQ(seen[0], eCloudDbStatus::Cancelled) << "the queued read is answered as the database stops";
    EXPECT_EQ(seen[1], eCloudDbStatus::Ok) << "the running one finishes";
    // A request made after shutdown still gets its answer through the dispatcher, so callers are
    // not left waiting.
    auto late = db->getValue("game/a", [&](const CloudDbResult& r) { seen.push_back(r.status); });
    CloudDatabase::dispatchCompletions();
    EXPECT_EQ(seen.back(), eCloudDbStatus::Cancelled);
}

// Two processes add to one counter at once; no increment may be lost.
TYPED_TEST(CloudDatabaseTest, TwoProcessesTransactingAtOnceLoseNothing) {
    auto db = this->open();
    ASSERT_TRUE(this->set(*db, "game/counter", 0).ok());
    // The helpers are separate processes and share no memory with this one, so the store's
    // address, prefix and directory travel as environment variables.
    const std::map<std::string, std::string> env = {
        {"TIDECREST_CLOUDDB_HELPER", this->m_settings.isRedis() ? this->m_settings.m_backend : this->m_settings.m_sqliteFile},
        {"TIDECREST_CLOUDDB_PREFIX", this->m_settings.m_keyPrefix},
        {"TIDECREST_CLOUDDB_DIR", this->m_dir}};
    std::vector<int> pids = {TestSupport::spawnHelperTest("CloudDatabaseHelper.DISABLED_AddsToTheCounter", env),
                             TestSupport::spawnHelperTest("CloudDatabaseHelper.DISABLED_AddsToTheCounter", env)};
    std::string report;
    EXPECT_TRUE(TestSupport::waitHelpers(pids, 120.0, report)) << report;
    // Two helpers with 100 increments each. If one overwrote a value it had read too early, the
    // sum would fall short of 200.
    EXPECT_EQ(this->get(*db, "game/counter").value, 200);
}

// GoogleTest skips names that start with DISABLED_ in a normal run, so this body runs only when it
// is asked for, as the two-process test does by name.
TEST(CloudDatabaseHelper, DISABLED_AddsToTheCounter) {
    const char* store = std::getenv("TIDECREST_CLOUDDB_HELPER");
    ASSERT_NE(store, nullptr);
    CloudDatabaseSettings settings;
    settings.m_backend = std::string(store).rfind("redis://", 0) == 0 ? store : "sqlite";
    settings.m_sqliteFile = store;
    settings.m_keyPrefix = std::getenv("TIDECREST_CLOUDDB_PREFIX");
    // The process id keeps the two helpers from sharing one cache file.
    settings.m_cacheFile = std::string(std::getenv("TIDECREST_CLOUDDB_DIR")) + "/helper-cache-" + std::to_string(::getpid());
    settings.m_timeoutSeconds = 30;
    CloudDatabase db(settings);
    int committed = 0;
    std::vector<CloudDbOperationRef> ops;
    for (int i = 0; i < 100; ++i)
        ops.push_back(db.runTransaction("game/counter", [](Json& v) {
            // Works from the value it is given and touches nothing else, so running it again on a
            // newer value is still right. The type check lets a missing counter start from 0.
            v = (v.is_number_integer() ? v.get<int>() : 0) + 1;
            return eCloudDbTransaction::Commit;
        }, [&](const CloudDbResult& r) { committed += r.ok() ? 1 : 0; }));
    // All 100 requests are queued without waiting in between, so one wait and one dispatch deliver
    // every answer. The callbacks run on this thread, so a plain int is enough for the count.
    ASSERT_TRUE(db.waitIdle(100.0));
    CloudDatabase::dispatchCompletions();
    EXPECT_EQ(committed, 100);
}

TEST(CloudDatabaseSettingsTest, BadMembersKeepTheirDefaults) {
    LogCapture log;
    // Holds three mistakes, each logged once: an unknown backend scheme, a negative timeout, and a
    // rule that allows no entries. The two settings fall back to their defaults, while the bad
    // rule is dropped and its valid neighbour is kept.
    auto s = CloudDatabaseSettings::fromJson(Json::parse(R"({"m_backend": "ftp://x", "m_timeoutSeconds": -1,
        "m_rules": [{"path": "v1/arena/scores", "maxEntries": 30, "ownerKey": "i", "scoreKey": "s"},
                    {"path": "x", "maxEntries": 0, "ownerKey": "i"}]})"));
    EXPECT_EQ(s.m_backend, "sqlite");
    EXPECT_EQ(s.m_timeoutSeconds, 5.0);
    ASSERT_EQ(s.m_rules.size(), 1u);
    EXPECT_EQ(s.m_rules[0].maxEntries, 30);
    EXPECT_EQ(log.count(LogType::Error), 3);
    EXPECT_TRUE(CloudDatabaseSettings::fromJson(Json::parse(R"({"m_backend": "redis://127.0.0.1:6379"})")).isRedis());
}

TEST(CloudDatabaseSettingsTest, RedisAddressesNeedAHostAndAPort) {
    std::string host;
    int port = 0;
    EXPECT_TRUE(RedisCloudDbBackend::parseUrl("redis://127.0.0.1:6380", host, port));
    EXPECT_EQ(host, "127.0.0.1");
    EXPECT_EQ(port, 6380);
    // In order: no port, no host, port zero, a port above 65535, another scheme, and a user name
    // in front of the host.
    for (const char* bad : {"redis://host", "redis://:1", "redis://h:0", "redis://h:99999", "http://h:1", "redis://u@h:1"})
        EXPECT_FALSE(RedisCloudDbBackend::parseUrl(bad, host, port)) << bad;
}

// While persistence is on, a read the store cannot answer comes from the local copy; off, it fails.
TEST(CloudDatabaseOffline, TheLocalCopyAnswersOnlyWhilePersistenceIsOn) {
    // This is a plain TEST without the engine fixture, so it resets the engine itself.
    TestSupport::resetEngine();
    const std::string dir = TestSupport::makeTempDir("clouddb-offline");
    for (bool persistence : {true, false}) {
        SCOPED_TRACE(persistence);
        CloudDatabaseSettings settings;
        settings.m_sqliteFile = dir + "/store.sqlite";
        // Each pass has its own cache file, so a value saved with persistence on cannot answer the
        // pass that has it off.
        settings.m_cacheFile = dir + "/cache-" + std::to_string(persistence) + ".json";
        {
            // Lives in a block of its own, so this client is closed before the offline one opens
            // with the same cache file.
            CloudDatabase online(settings);
            ASSERT_TRUE(online.setPersistenceEnabled(persistence));
            online.setValue("game/close", 77, {});
            // Queued after the write, so waiting for this read covers both requests.
            auto read = online.getValue("game/close", {});
            await(online, read);
            EXPECT_FALSE(online.setPersistenceEnabled(!persistence)) << "only before the first request";
        }
        // Keeps the cache file but moves the backend to a port without a server, so the store
        // cannot be reached and only the local copy could answer.
        settings.m_backend = "redis://127.0.0.1:" + std::to_string(TestSupport::freeLoopbackPort());  // nothing listens
        settings.m_timeoutSeconds = 1;
        CloudDatabase offline(settings);
        ASSERT_TRUE(offline.setPersistenceEnabled(persistence));
        CloudDbResult seen;
        auto op = offline.getValue("game/close", [&](const CloudDbResult& r) { seen = r; });
        await(offline, op);
        EXPECT_EQ(seen.ok(), persistence) << seen.error;
        // The flag lets a caller tell a saved value from a fresh one, even though both arrive with
        // status Ok.
        EXPECT_EQ(seen.fromCache, persistence);
        if (persistence) EXPECT_EQ(seen.value, 77);
        else EXPECT_NE(seen.error.find("cannot connect"), std::string::npos) << seen.error;
    }
    std::filesystem::remove_all(dir);
}

TEST(CloudDatabaseReference, ChildrenJoinPathsAndAnEmptyReferenceFails) {
    CloudDbReference none;
    CloudDbResult seen;
    // Starts as Ok so that Failed can only have come from the callback.
    seen.status = eCloudDbStatus::Ok;
    // A reference without a database can still be used to build a child; only the request fails,
    // and its answer waits for dispatch like any other.
    auto op = none.child("a").getValue([&](const CloudDbResult& r) { seen = r; });
    CloudDatabase::dispatchCompletions();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(seen.status, eCloudDbStatus::Failed);
    // Joining paths needs no database, and a child path may hold several parts at once.
    EXPECT_EQ(CloudDbReference(nullptr, "v1").child("arena/scores").path(), "v1/arena/scores");
}

}  // namespace
