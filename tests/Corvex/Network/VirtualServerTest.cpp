/*
 * Runs requests against an in-process server that keeps its databases as JSON text in a
 * preferences store, and checks what ends up stored. The fixture opens a store in a temporary
 * directory and passes it on through a static pointer, which must be set before makeServer has the
 * manager create the server. send queues one request and steps the driver once, which takes it
 * through GoldProtocol to the callback. storedGold reads the store directly, so a test can tell
 * the wallet the server works on from the one that was written.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Corvex/Network/VirtualServer.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "tests/Corvex/Network/NetworkFixture.h"
#include "tests/support/TestSupport.h"

using namespace NetworkTest;
using Corvex::S2C;

namespace {

// The enumerator names matter here: export and import use them as database names, so they have to
// match the store keys "WalletDB" and "BagDB".
enum class eTestDB { WalletDB = 0, BagDB = 1 };

// initialize fills a wallet that has no readable stored text, while checkMembers runs on one that
// was read from the store. version counts the updateLazy calls, so a test can see that the hook
// ran before a lazy write.
struct WalletDB : Corvex::VirtualDB<WalletDB> {
    int gold = 0;
    int version = 0;
    std::string getName() const override { return "WalletDB"; }
    void initialize() override { gold = 100; }
    void checkMembers() override { ++s_checked; }
    void updateLazy() override { ++version; }
    // Shared by all wallets and kept from test to test, so a test sets it to 0 before counting.
    static inline int s_checked = 0;
    TIDECREST_JSON_FIELDS(WalletDB, gold, version)
};

struct BagDB : Corvex::VirtualDB<BagDB> {
    std::vector<int> items;
    std::string getName() const override { return "BagDB"; }
    void initialize() override { items = {1, 2}; }
    TIDECREST_JSON_FIELDS(BagDB, items)
};

constexpr int kAddGold = 1;
constexpr int kSpendGold = 2;

class TestVirtualServer;

// Adds `count` gold; the spend variant takes it and fails when there is not enough, after changing it.
class GoldProtocol : public Corvex::Protocol {
public:
    // The server owns its protocols through unique_ptr, so this plain pointer back to it does not
    // own anything.
    GoldProtocol(TestVirtualServer* server, bool spend) : m_server(server), m_spend(spend) {}
    std::shared_ptr<S2C> process(std::shared_ptr<Corvex::C2S> c2s) override;

private:
    TestVirtualServer* m_server;
    bool m_spend;
};

class TestVirtualServer : public Corvex::VirtualServer {
public:
    // The manager constructs the server itself, so the store cannot be passed as an argument and
    // is picked up from here.
    static inline Engine::Preferences* s_prefs = nullptr;

    void initialize(const Crypt* crypt) override {
        // The store has to be in place before the base class initializes, because the databases
        // are read from it and written to it.
        setPreferences(s_prefs);
        VirtualServer::initialize(crypt);
    }

protected:
    void createDBs() override {
        createDB<WalletDB>("WalletDB");
        createDB<BagDB>("BagDB");
    }
    void addProtocols() override {
        // Both protocols share one class; the flag alone decides whether count is added or taken.
        addProtocol(kAddGold, std::make_unique<GoldProtocol>(this, false));
        addProtocol(kSpendGold, std::make_unique<GoldProtocol>(this, true));
    }
};

// Changes the wallet and registers it for writing before checking the result, so an error answer
// leaves a pending change behind for the server to discard. With 105 gold and a spend of 500 the
// wallet goes to -395 and the answer carries error 3, yet the store still says 105.
std::shared_ptr<S2C> GoldProtocol::process(std::shared_ptr<Corvex::C2S> c2s) {
    auto* request = dynamic_cast<C2SEcho*>(c2s.get());
    auto wallet = m_server->getDB<WalletDB>("WalletDB");
    auto response = std::make_shared<S2CEcho>();
    response->pid = c2s->pid;
    // Leaves before the wallet is touched when the request has another class or the wallet is not
    // there.
    if (!request || !wallet) return S2C::createError(9);
    wallet->gold += m_spend ? -request->count : request->count;
    m_server->addUpdateDB(wallet);
    if (wallet->gold < 0) response->error = 3;
    response->count = wallet->gold;
    return response;
}

class VirtualServerTest : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        m_dir = TestSupport::makeTempDir("virtualserver");
        m_prefs = std::make_unique<Engine::Preferences>(m_dir + "/prefs.db");
        TestVirtualServer::s_prefs = m_prefs.get();
    }
    void TearDown() override {
        // The static pointer is cleared before the store it points to is destroyed, and the store
        // is closed before its directory is deleted.
        TestVirtualServer::s_prefs = nullptr;
        m_prefs.reset();
        std::filesystem::remove_all(m_dir);
        NetworkFixture::TearDown();
    }

    TestVirtualServer* makeServer() {
        auto* manager = TestServerManager::instance();
        manager->createServer<TestVirtualServer>(Corvex::eServerType::Virtual);
        return manager->getServer<TestVirtualServer>(Corvex::eServerType::Virtual);
    }

    // Reads into a fresh wallet and bypasses the server. A failed read is reported with EXPECT,
    // since ASSERT returns without a value and cannot be used in a function that returns one.
    int storedGold() {
        WalletDB db;
        EXPECT_TRUE(Engine::Json::readLenient(m_prefs->getString("WalletDB"), db));
        return db.gold;
    }

    // The callback writes to a local variable, so it has to run within the one step below. An
    // unanswered request gives null.
    std::shared_ptr<S2C> send(int pid, int count) {
        std::shared_ptr<S2C> got;
        TestServerManager::instance()->request(Corvex::eServerType::Virtual, echo(pid, "", count),
                                               [&](std::shared_ptr<S2C> s2c) { got = std::move(s2c); });
        Engine::Driver::step();
        return got;
    }

    std::string m_dir;
    std::unique_ptr<Engine::Preferences> m_prefs;
};

}  // namespace

TEST_F(VirtualServerTest, CreatesDatabasesPrettyPrintedAndFlushed) {
    ASSERT_NE(makeServer(), nullptr);
    EXPECT_EQ(storedGold(), 100);
    // The line break and the two spaces of indentation show the pretty-printed form.
    EXPECT_NE(m_prefs->getString("WalletDB").find("\n  \"gold\": 100"), std::string::npos);
    EXPECT_FALSE(m_prefs->hasPendingChanges());
}

TEST_F(VirtualServerTest, StoredDatabaseKeepsItsValuesAndIsChecked) {
    // Written before the server exists, so that it finds a stored wallet. Reading 42 and not 100
    // afterwards shows that initialize did not overwrite it.
    m_prefs->setString("WalletDB", R"({"gold": 42, "version": 1})");
    WalletDB::s_checked = 0;
    makeServer();
    EXPECT_EQ(storedGold(), 42);
    EXPECT_EQ(WalletDB::s_checked, 1);
}

TEST_F(VirtualServerTest, DamagedDatabaseIsKeptAsideBeforeANewOne) {
    // The unreadable text is copied unchanged to "WalletDB.damaged", and the wallet then starts
    // anew with 100 gold.
    m_prefs->setString("WalletDB", "{not json");
    Engine::LogCapture log;
    makeServer();
    EXPECT_TRUE(log.contains("Failed createDB(), WalletDB does not read"));
    EXPECT_EQ(m_prefs->getString("WalletDB.damaged"), "{not json");
    EXPECT_EQ(storedGold(), 100);
}

TEST_F(VirtualServerTest, SuccessWritesAndErrorDiscardsPendingChanges) {
    makeServer();
    auto ok = send(kAddGold, 5);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isSuccess());
    EXPECT_EQ(storedGold(), 105);

    Engine::LogCapture log;
    auto failed = send(kSpendGold, 500);
    ASSERT_NE(failed, nullptr) << "an error answer still reaches the callback";
    EXPECT_EQ(failed->error, 3);
    EXPECT_TRUE(log.contains("Protocol error 3"));
    EXPECT_EQ(storedGold(), 105);
}

TEST_F(VirtualServerTest, UnknownProtocolIsLoggedAndNeverAnswered) {
    auto* server = makeServer();
    Engine::LogCapture log;
    int calls = 0;
    TestServerManager::instance()->request(Corvex::eServerType::Virtual, echo(55, ""), [&](std::shared_ptr<S2C>) { ++calls; });
    Engine::Driver::step();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.contains("Failed VirtualServer.update(), 55 protocol don't exist"));

    // Protocol 1 was already registered by addProtocols, so this second one is refused.
    server->addProtocol(kAddGold, std::make_unique<Corvex::Protocol>());
    EXPECT_TRUE(log.contains("Failed addProtocol(), 1 protocol exist"));
}

TEST_F(VirtualServerTest, LazyModeWritesOnlyWhenSwitchedOff) {
    auto* server = makeServer();
    // From here on changes stay in the cached wallet: 100 + 1 + 2 gives 103 there, while the store
    // still says 100.
    TestServerManager::instance()->setLazyDb(Corvex::eServerType::Virtual, true, false);
    send(kAddGold, 1);
    send(kAddGold, 2);
    EXPECT_EQ(storedGold(), 100);
    EXPECT_EQ(server->getDB<WalletDB>("WalletDB")->gold, 103);

    m_prefs->setString("WalletDB", R"({"gold": 1})");  // changed behind the cache
    // Leaving lazy mode writes the cached wallet over whatever the store holds, so 103 replaces
    // the 1 set just above. updateLazy runs once on the way and takes version from 0 to 1.
    TestServerManager::instance()->setLazyDb(Corvex::eServerType::Virtual, false, true);
    WalletDB stored;
    ASSERT_TRUE(Engine::Json::readLenient(m_prefs->getString("WalletDB"), stored));
    EXPECT_EQ(stored.gold, 103);
    EXPECT_EQ(stored.version, 1) << "updateLazy runs before the write";
    EXPECT_EQ(server->getDB<WalletDB>("WalletDB")->gold, 103) << "after a clear, reads come from the store";
}

TEST_F(VirtualServerTest, ExportThenImportOnAnEmptyStore) {
    auto* server = makeServer();
    send(kAddGold, 7);
    const auto crypt = testCrypt();
    const std::string exported = server->getAllDbData<eTestDB>(crypt.iv, crypt.key);
    // The raw texts are kept so that the import can be compared character by character, formatting
    // included.
    const std::string wallet = m_prefs->getString("WalletDB");
    const std::string bag = m_prefs->getString("BagDB");

    const std::string plain = Corvex::AES::Decode(exported, crypt.iv, crypt.key);
    // Searching backwards from position 0 can only match at the start, so this is a prefix check.
    // The wallet comes first, as in the enumeration.
    EXPECT_EQ(plain.rfind(R"({"datas":[{"dbName":"WalletDB","dbData":)", 0), 0u) << plain;

    m_prefs->deleteAll();
    // Flushing the deletion leaves nothing pending, so the check at the end speaks for the import
    // alone.
    m_prefs->flush();
    ASSERT_TRUE(server->setAllDbData<eTestDB>(exported, crypt.iv, crypt.key));
    EXPECT_EQ(m_prefs->getString("WalletDB"), wallet);
    EXPECT_EQ(m_prefs->getString("BagDB"), bag);
    EXPECT_FALSE(m_prefs->hasPendingChanges()) << "the import is flushed";
}

TEST_F(VirtualServerTest, ImportWritesOnlyTheEnumerationsNames) {
    auto* server = makeServer();
    const auto crypt = testCrypt();
    m_prefs->setString("SaveRecord", "precious");
    const std::string hostile = Corvex::AES::Encode(
        R"({"datas":[{"dbName":"SaveRecord","dbData":"gone"},{"dbName":"BagDB","dbData":"{\"items\":[9]}"}]})",
        crypt.iv, crypt.key);
    Engine::LogCapture log;
    // An entry whose name is not in the enumeration is logged and skipped, while the others are
    // still imported and the call succeeds.
    EXPECT_TRUE(server->setAllDbData<eTestDB>(hostile, crypt.iv, crypt.key));
    EXPECT_EQ(m_prefs->getString("SaveRecord"), "precious");
    // The entry's text is stored as it stands, without being pretty-printed again.
    EXPECT_EQ(m_prefs->getString("BagDB"), R"({"items":[9]})");
    EXPECT_TRUE(log.contains("Failed setAllDbData(), SaveRecord is not a database"));

    // Text that cannot be deciphered makes the call return false and leaves the stored databases
    // as they were.
    EXPECT_FALSE(server->setAllDbData<eTestDB>("not cipher text", crypt.iv, crypt.key));
    EXPECT_EQ(m_prefs->getString("BagDB"), R"({"items":[9]})");
}

TEST_F(VirtualServerTest, MissingNamesOnlyWarn) {
    auto* server = makeServer();
    Engine::LogCapture log;
    server->outputDB("NoSuchDB");
    server->deleteDB("NoSuchDB");
    // One message comes from outputDB and one from deleteDB.
    EXPECT_EQ(log.count("NoSuchDB is empty"), 2);
    server->deleteDB("BagDB");
    EXPECT_FALSE(m_prefs->hasKey("BagDB"));
}
