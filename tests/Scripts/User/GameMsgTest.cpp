#include "Corvex/Pattern/ServiceSlot.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Msg/GameMsgManager.h"
#include "Scripts/Msg/WindowMsg.h"
#include "Scripts/Services/IPlayerState.h"
#include "Scripts/User/UserEventMap.h"
#include "Scripts/User/UserFishLine.h"
#include "Scripts/User/UserReel.h"
#include "tests/support/UserModuleFixture.h"

class GameMsgTest : public UserModuleFixture {
protected:
    // The test owns the fish and the hook only gets a raw pointer, so m_fish has to outlive the
    // message that releases it.
    void hangFish(StandIns::Controller& controller, int uid) {
        m_fish = std::make_unique<StandIns::Fish>(m_log, uid);
        controller.hook().m_fish = m_fish.get();
    }
    std::unique_ptr<StandIns::Fish> m_fish;
};

TEST_F(GameMsgTest, MessagesActWhenMadeAndTheQueueOnlyPacesThem) {
    auto* manager = GameMsgManager::instance();
    manager->initialize();
    EXPECT_EQ(manager->oneTimeProcessCount(), 50);
    GameMsgManager::send<MsgUpdatePlayerItem>(3, 4);
    // The call has reached the player although no frame has run; the message is still counted in
    // the queue.
    EXPECT_EQ(m_log, StandIns::Log{"own.updateItem 3 4"});
    EXPECT_EQ(manager->msgCount(), 1u);
    Engine::Driver::step();
    EXPECT_EQ(manager->msgCount(), 0u);
    // The frame empties the queue without carrying the message out a second time.
    EXPECT_EQ(m_log.size(), 1u);
}

TEST_F(GameMsgTest, ApplyPlayerLengthAddsTheReelShare) {
    user().userReel().upgrade();
    m_log.clear();
    MsgApplyPlayerLength msg;
    const float length = user().userFishLine().length();
    // The reel adds a share of the line's own length, not a fixed amount.
    EXPECT_FLOAT_EQ(m_flow.game.own.lastLength, length + length * user().userReel().lengthPercent());
}

// The messages see the player only through the registry's player state: a stand-in installed over the
// player model is what they apply and record.
TEST_F(GameMsgTest, ApplyMessagesTakeTheGearFromThePlayerState) {
    // Each getter returns a different number, so a message that reads the wrong one shows up in
    // the log.
    struct Player : IPlayerState {
        int equippedBoatId() const override { return 7; }
        int equippedCrewId() const override { return 8; }
        int equippedCostumeId() const override { return 9; }
        float rodPower() const override { return 3.5f; }
        float fishLineLength() const override { return 20.0f; }
        float reelLengthPercent() const override { return 0.5f; }
        void addEventMapFish(int uid) override { caught.push_back(uid); }
        void saveShopFreeGold() override {}
        std::vector<int> caught;
    } player;
    // Declared after player and therefore destroyed before it, so the registry does not keep a
    // pointer to a dead object.
    ScopedService<IPlayerState> installed(&player);
    m_log.clear();
    MsgApplyChangePlayerBoat boat;
    MsgApplyChangePlayerCrew crew;
    MsgApplyChangePlayerCostume costume;
    MsgApplyPlayerPower power;
    MsgApplyPlayerLength length;
    EXPECT_EQ(m_log, (StandIns::Log{"own.changeBoat 7", "own.changeCrew 8", "own.changeCostume 9", "own.setPower",
                                    "own.setLength"}));
    EXPECT_FLOAT_EQ(m_flow.game.own.lastPower, 3.5f);
    // 20 + 20 * 0.5 = 30.
    EXPECT_FLOAT_EQ(m_flow.game.own.lastLength, 30.0f);

    // In this game type a released fish is also recorded as caught, which makes the call to the
    // player state visible.
    m_flow.game.type = eGameType::SingleEventMap;
    hangFish(m_flow.game.own, 12);
    MsgResetPlayerHangedFish release;
    EXPECT_EQ(player.caught, std::vector<int>{12});
    // The real player model stays untouched, so the message went through the registry alone.
    EXPECT_FALSE(user().userEventMap().containsFish(12));
}

TEST_F(GameMsgTest, ReleasingTheHookedFishDependsOnTheGame) {
    struct Case {
        eGameType type;
        StandIns::Log expected;
    };
    // A normal game schedules the fish to come back, an event map resets it, and PVP here only
    // takes it off the hook.
    const Case cases[] = {
        {eGameType::Single, {"fish.reserveRespawn 8", "hook.unhang"}},
        {eGameType::SingleEventMap, {"fish.reset 8", "hook.unhang"}},
        {eGameType::PVP, {"hook.unhang"}},
    };
    for (const auto& c : cases) {
        m_log.clear();
        m_flow.game.type = c.type;
        // Each release empties the hook, so every case needs a fish of its own.
        hangFish(m_flow.game.own, 8);
        MsgResetPlayerHangedFish msg;
        EXPECT_EQ(m_log, c.expected) << static_cast<int>(c.type);
    }
    EXPECT_TRUE(user().userEventMap().containsFish(8));
    m_log.clear();
    // The hook is empty after the last case, and a release without a fish leaves no trace, not
    // even an unhang.
    MsgResetPlayerHangedFish nothingHangs;
    EXPECT_TRUE(m_log.empty());
    // Without a running game the message finds no player and does nothing.
    m_flow.hasGame = false;
    MsgUpdatePlayerMoveLimit noGame;
    EXPECT_TRUE(m_log.empty());
}

TEST_F(GameMsgTest, ReleasingAMatchPlayersFish) {
    m_flow.game.type = eGameType::PVP;
    m_flow.game.isNetwork = true;
    hangFish(m_flow.game.opponent, 4);
    MsgResetPVPPlayerHangedFish opponent(ePlayer::Opponent);
    // In a networked match the opponent's fish goes back to the pool, while the player's own fish
    // below is reset instead.
    EXPECT_EQ(m_log, (StandIns::Log{"pool.push", "hook.unhang"}));
    m_log.clear();
    hangFish(m_flow.game.own, 5);
    MsgResetPVPPlayerHangedFish own(ePlayer::Own);
    EXPECT_EQ(m_log, (StandIns::Log{"fish.reset 5", "hook.unhang"}));
    m_log.clear();
    // Outside a network match this message leaves even a hanging fish alone.
    m_flow.game.isNetwork = false;
    hangFish(m_flow.game.own, 6);
    MsgResetPVPPlayerHangedFish single(ePlayer::Own);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(GameMsgTest, PanelsGoToTheGameHudOrTheSceneUI) {
    MsgUISetActiveMainPanel(true, false);
    MsgUISetActiveByMovePanel(false, true);
    MsgUISetActiveByFishingPanel(true, true);
    // The two digits are the message's two flags in order, so 10 means true, false.
    EXPECT_EQ(m_log, (StandIns::Log{"hud.main 10", "hud.move 01", "hud.fishing 11"}));
    m_log.clear();
    m_flow.hasGame = false;
    m_flow.scene = "Hatchery";
    MsgUISetActiveMainPanel(false, true);
    // The Hatchery scene handles the main panel only: this message leaves no line in the log
    // below.
    MsgUISetActiveByMovePanel(false, true);
    m_flow.scene = "Aquarium";
    MsgUISetActiveMainPanel(true, true);
    EXPECT_EQ(m_log, (StandIns::Log{"hatchery.main 01", "aquarium.main 11"}));
}

TEST_F(GameMsgTest, TheDisappearEffectSoundPlaysWithoutAPooledObject) {
    auto* target = Engine::Object::create("Target");
    target->transform()->setPosition({1.0f, 2.0f, 3.0f});
    // The pool has no object to give yet; the sound does not depend on it.
    MsgPopDisappearEffect(target->transform(), true);
    ASSERT_EQ(m_services.record().sounds.size(), 1u);
    EXPECT_EQ(m_services.record().sounds[0].resId, 11009);
    EXPECT_EQ(m_services.record().sounds[0].sameCount, 3);

    auto* effect = Engine::Object::create("Effect");
    m_flow.poolObject = effect;
    MsgPopDisappearEffect(target->transform(), false);
    // The pooled effect becomes a child of the target and sits at its position, hence the target's
    // y of 2.
    EXPECT_EQ(effect->transform()->parent(), target->transform());
    EXPECT_FLOAT_EQ(effect->transform()->position().y, 2.0f);
    // The flag was false this time, so the count stays at the one sound from before.
    EXPECT_EQ(m_services.record().sounds.size(), 1u);
    // A null target ends the message early, even though sound was asked for.
    MsgPopDisappearEffect(nullptr, true);
    EXPECT_EQ(m_services.record().sounds.size(), 1u);
}

TEST_F(GameMsgTest, WindowMessagesOpenAtOnceWithTheirRecords) {
    bool yes = false;
    MsgYesNoWarningMessageWindow warning("desc", [&] { yes = true; }, nullptr, nullptr, true, false, 5, 1.5f);
    EXPECT_EQ(warning.priority, 5);
    EXPECT_FLOAT_EQ(warning.delay, 1.5f);
    MsgUpdateMessageWindow update("new version", nullptr, nullptr, nullptr, false, true, 0, 0.0f);
    MsgToastMessageWindow toast("toast", 2.5f, nullptr, false, true, 0, 0.0f);
    // This one is given only a priority and a delay and opens no window, so four messages lead to
    // three openings.
    MsgOKMessageWindow ok(3, 0.5f);

    ASSERT_EQ(m_windows.opened.size(), 3u);
    const auto& image = m_windows.opened[0];
    EXPECT_EQ(image.opener, "image");
    EXPECT_EQ(image.image.messageType, UIMessageWindowCreateData::eType::YesNo);
    EXPECT_EQ(image.image.spriteName, "icon_warning_mark");
    EXPECT_FLOAT_EQ(image.image.color.g, 0.9313463f);
    EXPECT_TRUE(image.image.useBlur);
    EXPECT_FALSE(image.image.lastWindowDeactive);
    EXPECT_TRUE(image.image.useBlockTouchToClose);
    // Calling the recorded callback by hand proves that the caller's own function travelled
    // through to the window.
    image.image.yesCallback();
    EXPECT_TRUE(yes);
    EXPECT_EQ(m_windows.opened[1].opener, "update");
    EXPECT_FALSE(m_windows.opened[1].data.useBlockTouchToClose);
    EXPECT_EQ(m_windows.opened[2].data.messageType, UIMessageWindowCreateData::eType::Toast);
    EXPECT_FLOAT_EQ(m_windows.opened[2].data.closeToastDuration, 2.5f);
    EXPECT_EQ(ok.priority, 3);
}
