/*
 * Tests the shared list of used coupon codes against a local SQLite store that stands in for the
 * cloud database. Each client() has its own worker; pump() waits for the workers and then delivers
 * their answers on the test's thread, which is when the callbacks run. isUsed() and use() go
 * through the CouponManager singleton and need a signed-in ranking client, whereas the race and
 * failure tests hand a database root to the manager directly. The store lies in a temporary
 * directory that is removed after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Net/CloudDatabase.h"
#include "Engine/Net/HttpClient.h"
#include "Kesh/Ranking/RankingManager.h"
#include "Scripts/Coupon/CouponManager.h"
#include "tests/support/CloudStores.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

using Engine::CloudDatabase;
using Engine::CloudDbResult;
using Kesh::Ranking::Tidecrest::RankingManager;
using Json = nlohmann::json;

namespace {

class CouponManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_dir = TestSupport::makeTempDir("coupons");
        std::ifstream in(TestSupport::sourceDir() + "/Content/Settings/CloudDatabaseSettings.json");
        m_settings = Engine::CloudDatabaseSettings::fromJson(Json::parse(in));
        std::string error;
        // Prepares the store before any client exists, because client() builds each database from
        // these settings.
        ASSERT_TRUE(TestSupport::SqliteStore::prepare(m_settings, m_dir, error)) << error;
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        // The engine objects go first, then the clients that work on the store, and the directory
        // last. The error code keeps a failed removal from throwing.
        EngineFixture::TearDown();
        m_clients.clear();
        Engine::Network::clearOverride();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    // Another game on the same store: its own client with its own worker.
    std::shared_ptr<CloudDatabase> client() {
        m_clients.push_back(std::make_shared<CloudDatabase>(m_settings));
        return m_clients.back();
    }
    // Waits for the workers and delivers their completions until done() holds. It loops because a
    // callback may start a further request: using a code can take a read followed by a write. The
    // limit of 100 rounds turns an answer that never comes into a failure instead of a hang. A
    // failed ASSERT in here leaves this helper, not the calling test.
    void pump(const std::function<bool()>& done) {
        for (int i = 0; i < 100 && !done(); ++i) {
            for (auto& db : m_clients) ASSERT_TRUE(db->waitIdle(30.0));
            CloudDatabase::dispatchCompletions();
        }
        ASSERT_TRUE(done());
    }
    // Gives the ranking manager a client of its own before Init(), and returns once the sign-in
    // has answered. The tests destroy the returned object's owner themselves.
    RankingManager* signInRanking() {
        auto* manager = Engine::Object::create("Ranking")->addComponent<RankingManager>();
        manager->setDatabase(client());
        std::optional<bool> signedIn;
        manager->Init([&](bool ok) { signedIn = ok; });
        pump([&] { return signedIn.has_value(); });
        EXPECT_TRUE(signedIn.value_or(false));
        return manager;
    }
    // The first value tells whether the read succeeded, the second whether the code is on the
    // list. The result is empty if no answer came.
    std::optional<std::pair<bool, bool>> isUsed(const std::string& coupon) {
        std::optional<std::pair<bool, bool>> answer;
        CouponManager::instance().isUsedCoupon(coupon, [&](bool ok, bool used) { answer = std::make_pair(ok, used); });
        pump([&] { return answer.has_value(); });
        return answer;
    }
    std::optional<bool> use(const std::string& coupon) {
        std::optional<bool> answer;
        CouponManager::instance().useCoupon(coupon, [&](bool ok) { answer = ok; });
        pump([&] { return answer.has_value(); });
        return answer;
    }
    Json stored(const std::shared_ptr<CloudDatabase>& db) {
        Json value;
        // A flag of its own is needed because null is a valid answer: it is what a list that was
        // never written reads as.
        bool done = false;
        db->getValue(CouponManager::m_couponDataPath, [&](const CloudDbResult& r) {
            value = r.value;
            done = true;
        });
        pump([&] { return done; });
        return value;
    }

    std::string m_dir;
    Engine::CloudDatabaseSettings m_settings;
    // Held here so that pump() can wait for each client, including those a test has handed on.
    std::vector<std::shared_ptr<CloudDatabase>> m_clients;
};

}  // namespace

TEST_F(CouponManagerTest, OfflineOrBeforeTheRankingClientSignsInNothingIsReadOrWritten) {
    bool called = false;
    CouponManager::instance().isUsedCoupon("SPRING", [&](bool ok, bool used) {
        called = true;
        EXPECT_FALSE(ok);
        EXPECT_FALSE(used);
    });
    // Checked without pump(), so the refusal must arrive during the call and not through a queued
    // completion.
    EXPECT_TRUE(called) << "answered at once";
    auto* ranking = signInRanking();
    // The client is signed in from here on, so being offline is the one reason left for isInit()
    // to be false.
    Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);
    EXPECT_FALSE(CouponManager::instance().isInit());
    EXPECT_EQ(use("SPRING"), false);
    Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    // Being reachable again is enough; no second sign-in is needed.
    EXPECT_TRUE(CouponManager::instance().isInit());
    // Still null, so the use that was refused while offline wrote nothing.
    EXPECT_TRUE(stored(ranking->dbref().database()).is_null());
    Engine::Object::destroyImmediate(ranking->object());
}

TEST_F(CouponManagerTest, ACodeIsListedOnceAndASecondUseFails) {
    auto* ranking = signInRanking();
    EXPECT_EQ(isUsed("SPRING"), std::make_pair(true, false)) << "a missing list reads as no code used";
    EXPECT_EQ(use("SPRING"), true);
    EXPECT_EQ(use("SUMMER"), true);
    EXPECT_EQ(isUsed("SPRING"), std::make_pair(true, true));
    EXPECT_EQ(use("SPRING"), false);
    // The refused second use of SPRING added no entry, and the codes stand in the order in which
    // they were used.
    EXPECT_EQ(stored(ranking->dbref().database()), Json::array({"SPRING", "SUMMER"}));
    Engine::Object::destroyImmediate(ranking->object());
}

TEST_F(CouponManagerTest, TwoClientsRacingForOneCodeSucceedOnce) {
    auto first = client();
    auto second = client();
    for (int round = 0; round < 10; ++round) {
        const std::string code = "ONCE-" + std::to_string(round);
        std::optional<bool> a, b;
        // Both requests are started before pump() delivers any answer, so the two clients work on
        // the same list at the same time.
        CouponManager::instance().setUsedCoupon(first->root(), code, [&](bool ok) { a = ok; });
        CouponManager::instance().setUsedCoupon(second->root(), code, [&](bool ok) { b = ok; });
        pump([&] { return a.has_value() && b.has_value(); });
        // Two bools differ just when one is true and the other false, so this rules out both
        // winning as well as both losing.
        EXPECT_NE(*a, *b) << code << ": exactly one of the two gets the coupon";
    }
    const Json list = stored(first);
    ASSERT_TRUE(list.is_array());
    EXPECT_EQ(list.size(), 10u);
    // Ten entries and ten different codes together: no round's code was overwritten by a later
    // one, and none was listed twice.
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), 10u);
}

TEST_F(CouponManagerTest, AFailedOrCancelledReadAnswersNotOk) {
    auto db = client();
    // Codes of another shape and entries that are not texts are kept and never match.
    bool seeded = false;
    // Seeds the list with a number beside a text. The read below must return A alone, while adding
    // B must write the 7 back in its old place.
    db->setValue(CouponManager::m_couponDataPath, Json::array({"A", 7}), [&](const CloudDbResult&) { seeded = true; });
    pump([&] { return seeded; });
    std::optional<std::set<std::string>> read;
    CouponManager::instance().getUsedCoupons(db->root(), [&](bool ok, const std::set<std::string>& s) {
        EXPECT_TRUE(ok);
        read = s;
    });
    pump([&] { return read.has_value(); });
    EXPECT_EQ(*read, (std::set<std::string>{"A"}));
    std::optional<bool> added;
    CouponManager::instance().setUsedCoupon(db->root(), "B", [&](bool ok) { added = ok; });
    pump([&] { return added.has_value(); });
    EXPECT_EQ(stored(db), Json::array({"A", 7, "B"}));

    // A shut-down client answers every request cancelled: the reader still hears back.
    db->shutdown();
    Engine::LogCapture log;
    std::optional<bool> ok;
    // The callback must still run for a failed read, with a false flag and an empty set, so a
    // caller waiting for it does not wait forever.
    CouponManager::instance().getUsedCoupons(db->root(), [&](bool success, const std::set<std::string>& s) {
        ok = success;
        EXPECT_TRUE(s.empty());
    });
    pump([&] { return ok.has_value(); });
    EXPECT_FALSE(*ok);
    EXPECT_TRUE(log.contains(Engine::LogType::Error, "database getvalue"));
}
