/*
 * Checks that the net manager queues session notices while a local match room exists and drops
 * them with the room, and that the bot's profile is fixed. The room test sends results straight
 * through the session's onResult, so no server takes part.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Net/MatchRunner.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Kesh/Network/Tidecrest/NetResults.h"
#include "Scripts/Game/PVPGame/BotManager.h"
#include "Scripts/Game/PVPGame/GameNetManager.h"
#include "Scripts/Services/PVPPlayerData.h"
#include "tests/support/EngineFixture.h"

namespace {

using Kesh::Network::Tidecrest::NetManager;
using Kesh::Network::Tidecrest::ShutDownResult;
using Kesh::Network::Tidecrest::PlayerLeftResult;

class MatchRoomTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        // The manager is reached through a shared instance, so a room left by a test that stopped
        // early would carry over. The bot test makes no room, so this call also runs with nothing
        // to remove.
        GameNetManager::instance().removeLocalPVPRoom();
        EngineFixture::TearDown();
    }
};

// While a room exists the session's shutdown and player-left notices queue up (one shutdown object is not
// piled up); removing the room drops them and stops listening, so a later match does not see them.
TEST_F(MatchRoomTest, TheRoomQueuesSessionNoticesUntilItIsRemoved) {
    GameNetManager& net = GameNetManager::instance();
    EXPECT_EQ(net.localPVPRoom(), nullptr);
    net.createLocalPVPRoom().mapId = 2;
    ASSERT_NE(net.localPVPRoom(), nullptr);
    EXPECT_EQ(net.localPVPRoom()->mapId, 2);

    NetManager* session = NetManager::instance();
    auto shutDown = std::make_shared<ShutDownResult>(Kesh::Network::Tidecrest::ErrorReason::Ok);
    // The same object is sent three times, yet the count stops at 2.
    for (int i = 0; i < 3; ++i) session->onResult.invoke(shutDown);
    session->onResult.invoke(std::make_shared<PlayerLeftResult>(false));
    EXPECT_EQ(net.shutDownQueue().count(), 2);
    EXPECT_EQ(net.playerLeftQueue().count(), 1);
    // Compares pointers, so it must be the very object sent. One notice stays in each queue, which
    // gives the removal something to drop.
    EXPECT_EQ(net.shutDownQueue().dequeue(), shutDown);

    net.removeLocalPVPRoom();
    EXPECT_EQ(net.localPVPRoom(), nullptr);
    EXPECT_EQ(net.shutDownQueue().count(), 0);
    EXPECT_EQ(net.playerLeftQueue().count(), 0);
    // A listener still attached would raise the count to 1 here.
    session->onResult.invoke(shutDown);
    EXPECT_EQ(net.shutDownQueue().count(), 0);
}

TEST_F(MatchRoomTest, TheBotProfileIsFixedAndListsOneEquippedItem) {
    const PVPPlayerData bot = PVPPlayerData::createBotData();
    EXPECT_TRUE(bot.isBot);
    EXPECT_EQ(bot.userId, BotManager::kNickName);
    EXPECT_EQ(bot.ToString(),
              "isBot: True\nuserId: Gull\nuserIconId: 1\nuserFrameId: 1\nwin: 1\nlose: 2\ncrewId: 1\ncostumeId: 1\n"
              "boatId: 1\nrodId: 10\nreelId: 5\nfishLineId: 15\ndefaultBaitSize: 0\nstartEquipItem: BaitGuard,1\n");
}

}  // namespace
