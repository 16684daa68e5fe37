// The own controller in a friend match, against a real tidecrest-server on a free loopback port: what it
// reports is what the other client sees.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "Engine/Net/MatchRunner.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Kesh/Network/Tidecrest/NetResults.h"
#include "Kesh/Network/Tidecrest/PlayerData.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/User/UserOptionItem.h"
#include "Server/MatchServer.h"
#include "tests/Scripts/PVP/MatchFixture.h"
#include "tests/support/SpinUntil.h"

namespace {

using namespace Kesh::Network::Tidecrest;
using State = PlayerControllerBase::eState;

class FriendMatchReportTest : public MatchTest::MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        m_server = std::make_unique<TidecrestServer::MatchServer>(TidecrestServer::MatchServer::Options{});
        Engine::MatchRunner::setServerAddress("127.0.0.1:" + std::to_string(m_server->start()));
        m_me = NetManager::Init();
        m_friend = NetManager::create();
        m_me->onResult.add([this](const std::shared_ptr<INetResult>& r) { m_mine.push_back(r); });
        m_friend->onResult.add([this](const std::shared_ptr<INetResult>& r) { m_theirs.push_back(r); });
    }
    void TearDown() override {
        MatchFixture::TearDown();
        TestSupport::resetEngine();
        m_server.reset();
        Engine::MatchRunner::setServerAddress("");
    }

    // Frames until done() holds, letting the server's thread run between them.
    bool pump(const std::function<bool()>& done, int limit = 20000) {
        return TestSupport::stepUntil(done, [this] { frame(); }, limit);
    }
    template <class T>
    std::vector<T*> seen(const std::vector<std::shared_ptr<INetResult>>& events) const {
        std::vector<T*> out;
        for (const auto& e : events)
            if (e->resultType() == T::kType) out.push_back(static_cast<T*>(e.get()));
        return out;
    }
    // From the friend's side: what came from this player (not the friend's own calls).
    template <class T>
    std::vector<T*> fromMe() const {
        std::vector<T*> out;
        for (T* e : seen<T>(m_theirs))
            if (!e->isMe) out.push_back(e);
        return out;
    }

    // This player opens a friend room with the equipped items, the friend joins it.
    void openRoom() {
        const auto& equips = User::instance().userOptionItem().equips();
        std::map<int, int> equip;
        for (const auto& [type, id] : equips) equip[static_cast<int>(type)] = id;
        m_me->SendC_CreateFriendRoom({0, mapId, "Ari", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, equip});
        ASSERT_TRUE(pump([this] { return !seen<CreateFriendRoomResult>(m_mine).empty(); }));
        const int room = seen<CreateFriendRoomResult>(m_mine).front()->roomNumber;
        m_friend->SendC_JoinFriendRoom({room, 0, "Bo", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, {}});
        ASSERT_TRUE(pump([this] { return !seen<JoinFriendRoomResult>(m_theirs).empty(); }));
    }

    std::unique_ptr<TidecrestServer::MatchServer> m_server;
    NetManager* m_me = nullptr;
    NetManager* m_friend = nullptr;
    std::vector<std::shared_ptr<INetResult>> m_mine, m_theirs;
};

// A cast, a catch and the reel's item use: the friend sees the cast start, then the cast end, the catch with
// the fish's match score, and every slot as it is after the reel (the used-up bait guard and the empty slots
// with id 0, the fish item still there).
TEST_F(FriendMatchReportTest, CastsCatchesAndItemsReachTheFriend) {
    UserOptionItem& items = User::instance().userOptionItem();
    items.acquire(1, 1);  // the last bait guard: used up by this reel
    items.acquire(9, 3);
    ASSERT_TRUE(items.equip(eAbilityType::BaitGuard, 1));
    ASSERT_TRUE(items.equip(eAbilityType::Fish, 9));
    openRoom();
    ASSERT_FALSE(HasFatalFailure());
    makeRoom(false);
    buildMatch();
    ASSERT_FALSE(ownController->isBotMatch());
    // The match flow's playing phase.
    ownController->setStateCase(State::Idle);

    castOwn();
    ASSERT_TRUE(pump([this] { return fromMe<CastStartResult>().size() == 1; }));
    EXPECT_TRUE(fromMe<CastEndResult>().empty());

    fishArmed = true;
    ASSERT_TRUE(frameUntil([this] { return fish->bitten; }));
    reelOwn();
    ASSERT_TRUE(inState(ownController, State::ReelingFinish));
    const FishRow* row = UserTimeSupport::findRow<FishTable>(eTable::Fish, fish->tableId);
    ASSERT_NE(row, nullptr);
    ScoreData expected(fish->tableId, row->pvpScore);
    expected.totalScore = row->pvpScore;
    ASSERT_TRUE(pump([&] {
        auto catches = fromMe<CatchFishResult>();
        return !fromMe<CastEndResult>().empty() && !catches.empty() && catches.back()->playerData.get() &&
               catches.back()->playerData.get()->scoreData() == expected;
    }));
    EXPECT_EQ(fromMe<CastStartResult>().size(), 1u);
    EXPECT_EQ(fromMe<CastEndResult>().size(), 1u);
    ASSERT_TRUE(pump([this] {
        auto equips = fromMe<EquipItemResult>();
        return !equips.empty() && equips.back()->playerData.get() &&
               equips.back()->playerData.get()->equipItemData().equipItems == std::map<int, int>{{1, 0}, {2, 0}, {3, 0}, {4, 9}, {5, 0}};
    }));
    EXPECT_TRUE(logged("Pvp_Play", "Pvp_Fish_Map_" + std::to_string(mapId)));

    // A reel with nothing on the hook still ends the cast for the friend.
    frames(65);
    ASSERT_TRUE(inState(ownController, State::Idle));
    fishArmed = false;
    castOwn();
    reelOwn();
    ASSERT_TRUE(pump([this] { return fromMe<CastEndResult>().size() == 2; }));
    EXPECT_EQ(fromMe<CastStartResult>().size(), 2u);
    EXPECT_EQ(fromMe<CatchFishResult>().size(), 1u);
}

}  // namespace
