#pragma once
// A match scene built in the test: the fishing controllers' scene of the single game (player model, string
// table, HUD widgets, windows) with, in place of the single game, the match game holding a bot flow, a real
// flow, a day, the two spawn points and a fishing HUD root. The room is made first (a bot room or a
// friend room); the frames run the engine, whose update runs the match game, then the test's biting fish.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Random.h"
#include "Engine/Net/HttpClient.h"
#include "Scripts/Day/DayController.h"
#include "Scripts/EventBus/BotPVPGameEventArgs.h"
#include "Scripts/Fishing/PVPOpponentPlayerController.h"
#include "Scripts/Fishing/PVPOwnPlayerController.h"
#include "Scripts/Game/PVPGame/BotPVPGameController.h"
#include "Scripts/Game/PVPGame/GameNetManager.h"
#include "Scripts/Game/PVPGame/PVPGame.h"
#include "Scripts/Game/PVPGame/PVPGameController.h"
#include "Scripts/Game/PVPGame/RealPVPGameController.h"
#include "Scripts/Table/ProfileTables.h"
#include "tests/Scripts/Fishing/ControllerFixture.h"

namespace MatchTest {

class MatchFixture : public ControllerTest::ControllerFixture {
protected:
    using Flow = PVPGameController::eState;
    static constexpr const char* kOwnId = "own-1";

    void SetUp() override {
        ControllerFixture::SetUp();
        Engine::Random::seed(11);
        // A bot match ends when the internet goes: the machine's own interfaces must not decide that.
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        FishingTest::loadTemplateFiles({PVPOwnPlayerController::kResPath, PVPOpponentPlayerController::kResPath,
                                        "UI/WindowPVP/UIPVPSuccessWindow/UIPVPSuccessWindow"});
        static const std::vector<std::string> fishTemplates = [] {
            std::vector<std::string> paths;
            for (const auto& e : std::filesystem::directory_iterator(TestSupport::sourceDir() + "/Content/Templates/Fish"))
                if (e.path().extension() == ".json") paths.push_back("Fish/" + e.path().stem().string());
            return paths;
        }();
        FishingTest::loadTemplateFiles(fishTemplates);
        const auto* maps = GameTableManager::instance().getTable<PVPMapTable>(eTable::PVPMap);
        ASSERT_TRUE(maps && !maps->rows().empty());
        mapId = maps->rows().front().id;
        using Corvex::Events::EventManager;
        botSubscriptions.push_back(EventManager::subscribe<BotPVPGameSetScoreEventArgs>(
            eBotPVPGameEvent::SetScore, [this](const BotPVPGameSetScoreEventArgs& s) {
                botEvents.push_back("score " + std::to_string(static_cast<int>(s.playerType)) + " " + std::to_string(s.score));
            }));
        botSubscriptions.push_back(EventManager::subscribe<BotPVPGameCatchFishEventArgs>(
            eBotPVPGameEvent::CatchFish, [this](const BotPVPGameCatchFishEventArgs& c) {
                botEvents.push_back("catch " + std::to_string(c.fishId) + " " + std::to_string(c.score));
            }));
    }

    void TearDown() override {
        if (GameManager::initialized()) GameManager::instance()->disposeGame();
        GameNetManager::instance().removeLocalPVPRoom();
        Engine::Network::clearOverride();
        ControllerFixture::TearDown();
    }

    // The room of the match about to be built: own profile from the player model, the bot as opponent.
    LocalPVPRoom& makeRoom(bool botRoom) {
        LocalPVPRoom& room = GameNetManager::instance().createLocalPVPRoom();
        room.isBotRoom = botRoom;
        room.mapId = mapId;
        room.roomType = botRoom ? eRoomType::RandomMatch : eRoomType::FriendMatch;
        room.ownPlayerData = PVPPlayerData::createOwnData();
        room.ownPlayerData.userId = kOwnId;
        room.opponenetPlayerData = PVPPlayerData::createBotData();
        return room;
    }

    // The match scene for the room made before; the match game is made current (its initialize runs).
    void buildMatch() {
        ASSERT_NO_FATAL_FAILURE(buildHud("UIPVPGame"));

        bot = Engine::Object::create("BotPVPGameController")->addComponent<BotPVPGameController>();
        real = Engine::Object::create("RealPVPGameController")->addComponent<RealPVPGameController>();
        Engine::Object* own = Engine::Object::create("OwnSpawnPoint");
        own->transform()->setPosition({10.0f, 0.0f, 0.0f});
        Engine::Object* other = Engine::Object::create("OpponentSpawnPoint");
        other->transform()->setPosition({30.0f, 0.0f, 0.0f});
        Engine::Object* gameObject = Engine::Object::create("PVPGame");
        gameObject->setActive(false);
        match = gameObject->addComponent<PVPGame>();
        match->m_dayController = Engine::Object::create("Day")->addComponent<DayController>();
        match->m_botGameController = bot;
        match->m_realGameController = real;
        match->m_ownSpawnPoint = own->transform();
        match->m_opponentSpawnPoint = other->transform();
        match->setUI(hud);
        gameObject->setActive(true);
        GameManager::instance()->setGame(eGameType::PVP, match);

        const LocalPVPRoom* room = GameNetManager::instance().localPVPRoom();
        ASSERT_NE(room, nullptr);
        // By side: a friend may bring the own id as its nickname.
        ownController = dynamic_cast<PVPOwnPlayerController*>(match->playerControllerOf(ePlayer::Own));
        opponentController = dynamic_cast<PVPOpponentPlayerController*>(match->playerControllerOf(ePlayer::Opponent));
        ASSERT_NE(ownController, nullptr);
        ASSERT_NE(opponentController, nullptr);
        ownRig = ownController->player();
        opponentRig = opponentController->player();
        ASSERT_TRUE(ownRig && opponentRig);
        button->initialize();
        fish = Engine::Object::create("Fish")->addComponent<ControllerTest::BitingFish>();
        fish->target = Engine::Ref<Engine::Component>(ownController);
    }

    void frame(float dt = kDt) {
        Engine::Driver::step(dt);
        if (fishArmed) fish->frameUpdate();
        time += dt;
    }
    bool frameUntil(const std::function<bool()>& done, int limit = 6000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The bot flow straight to its playing phase.
    void play() {
        ASSERT_TRUE(frameUntil([this] { return bot->isState(Flow::Play); }, 1200));
    }
    static bool inState(const PlayerControllerBase* c, PlayerControllerBase::eState s) {
        return c->getCurStateCase() == static_cast<int>(s);
    }
    // Charge, release and wait for the own hook to land.
    void castOwn(int chargeFrames = 30) {
        press();
        frames(chargeFrames);
        release();
        ASSERT_TRUE(frameUntil([this] { return inState(ownController, State::Reeling); })) << ownController->getCurStateCase();
    }
    void reelOwn() {
        press();
        ASSERT_TRUE(frameUntil([this] { return !inState(ownController, State::Reeling); })) << ownController->getCurStateCase();
        release();
    }

    int mapId = 0;
    float time = 0.0f;
    PVPGame* match = nullptr;
    BotPVPGameController* bot = nullptr;
    RealPVPGameController* real = nullptr;
    PVPOwnPlayerController* ownController = nullptr;
    PVPOpponentPlayerController* opponentController = nullptr;
    Player* ownRig = nullptr;
    Player* opponentRig = nullptr;
    std::vector<std::string> botEvents;
    std::vector<Corvex::Events::EventSubscription> botSubscriptions;
};

}  // namespace MatchTest
