/*
 * Fills the game's tables with just enough rows for match tests and builds the fixture of one
 * server and two managers. The tables load once per process, while server and managers are made
 * anew for each test. Opening a match is a chain: the joining side needs the room number from the
 * creating side's answer, so each step is pumped to its event.
 */
#include "tests/Kesh/Network/MatchTestSupport.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "Corvex/Table/TableSource.h"
#include "Scripts/Table/GameTableManager.h"
#include "tests/support/EngineFixture.h"

namespace MatchTest {

void loadMatchTables() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    std::map<std::string, std::string> texts;
    // Each known table starts as an empty list; the assignments below then overwrite the few that
    // need rows.
    for (const auto& info : GameTableManager::tables()) texts[GameTableManager::assetPath(info.name)] = "[]";
    const std::string ids = R"([{"id":1},{"id":2},{"id":3}])";
    for (const char* t : {"UserIcon", "UserFrame", "Crew", "Costume", "Boat", "Rod", "Reel", "FishLine", "UserGrade",
                          "Emoticon"})
        texts[GameTableManager::assetPath(t)] = ids;
    texts[GameTableManager::assetPath("Fish")] = R"([{"id":3},{"id":7}])";
    texts[GameTableManager::assetPath("OptionItem")] = R"([{"id":101},{"id":102},{"id":103}])";
    // The lambda holds its own copy of the texts. It is taken out again after the load, so later
    // reads don't go through this map.
    Corvex::TableSource::setLoader([texts](const std::string& path) -> std::optional<std::string> {
        auto it = texts.find(path);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    });
    GameTableManager::instance().loadWith({});
    Corvex::TableSource::setLoader(nullptr);
}

void FriendMatchFixture::SetUp() {
    TestSupport::resetEngine();
    loadMatchTables();
    m_server = std::make_unique<TidecrestServer::MatchServer>(TidecrestServer::MatchServer::Options{});
    const uint16_t port = m_server->start();
    Engine::MatchRunner::setServerAddress("127.0.0.1:" + std::to_string(port));
    m_a = NetManager::Init();
    m_b = NetManager::create();
    m_refA = m_a;
    m_refB = m_b;
    // The recorders listen before a test sends its first request, so no answer is missed.
    m_ra.attach(m_a);
    m_rb.attach(m_b);
}

void FriendMatchFixture::TearDown() {
    TestSupport::resetEngine();
    m_server.reset();
    Engine::MatchRunner::setServerAddress("");
}

void FriendMatchFixture::createRoom(NetManager* m, int mapId, const std::string& name, int costumeId,
                                    std::map<int, int> equip) {
    m->SendC_CreateFriendRoom({0, mapId, name, 1, 2, 3, costumeId, 1, 2, 3, 1, 2, 3, 10, 4, std::move(equip)});
}

void FriendMatchFixture::joinRoom(NetManager* m, int room, const std::string& name, int costumeId,
                                  std::map<int, int> equip) {
    m->SendC_JoinFriendRoom({room, 0, name, 2, 3, 1, costumeId, 2, 3, 1, 2, 1, 2, 5, 6, std::move(equip)});
}

int FriendMatchFixture::openMatch() {
    createRoom(m_a, 7, "Ari");
    EXPECT_TRUE(pump([&] { return m_ra.count<CreateFriendRoomResult>() == 1; }));
    auto* created = m_ra.last<CreateFriendRoomResult>();
    // EXPECT_TRUE doesn't end the function, so a missing answer is handled here: 0 comes back and
    // B never joins.
    if (!created) return 0;
    joinRoom(m_b, created->roomNumber, "Bo");
    EXPECT_TRUE(pump([&] { return m_rb.count<JoinFriendRoomResult>() == 1; }));
    return created->roomNumber;
}

}  // namespace MatchTest
