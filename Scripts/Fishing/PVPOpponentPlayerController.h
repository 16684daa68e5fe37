#pragma once
// The other player of a match on this screen: no inputs, no HUD, no camera. Its rig casts, reels and lands
// fish when told to: in a friend match by the match flow from the other device's messages (the entry points
// below), in a bot match by itself on three one-step timers (3 s idle, cast; 3 s in the water, a random fish;
// 2 s showing it, let it go).
// Everything that names a table row comes from the other device: an id without a row is dropped with an
// error line (the profile ids read as 0, an equipment pair is left out, a catch is not shown).
#include <map>
#include <memory>

#include "Corvex/AI/BehaviorTree.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Fishing/PVPPlayerControllerInitData.h"
#include "Scripts/Fishing/PlayerControllerBase.h"

class IPVPMatchFlow;
class PVPPlayerData;

class PVPOpponentPlayerController : public PlayerControllerBase {
public:
    using PlayerControllerBase::Dispose;
    using PlayerControllerBase::initialize;
    using PlayerControllerBase::setStateCase;
    using Tree = Corvex::SimpleBehaviorTree::BehaviorTree;

    static constexpr const char* kResPath = "PlayerController/PVPOpponentPlayerController";
    static constexpr float kIdleDelay = 3.0f;
    static constexpr float kReelingDelay = 3.0f;
    static constexpr float kFinishDelay = 2.0f;
    // The bot's score for a fish, whatever the fish.
    static constexpr int kBotFishScore = 10;

    void initialize(const PVPPlayerControllerInitData& initData);
    void initializeStatus() override;
    void initializeStateMachine() override;
    // A slot and id from the other device: a slot outside 1 to 5 or an id without a row is ignored.
    void updateEquipItem(eAbilityType type, int itemId) override;

    // The friend match's flow calls these from the other device's messages.
    // The other player started a cast: a fish still hanging is released, then Casting.
    void onOpponentCastStart();
    // The other player caught this fish: it hangs on this hook and the result is Success.
    void onOpponentCatchFish(int fishId);
    // The other player's cast ended: the line winds in.
    void onOpponentCastEnd();
    // The other player closed the catch popup (0 sell, 1 use as bait): the fish goes, its size may become
    // the bait grade.
    void onOpponentCatchFishPopup(int select);
    // The other player's equipped option items (slot to item id).
    void onOpponentEquipItems(const std::map<int, int>& equipItems);

    // The match's bot flow; none once it is gone.
    IPVPMatchFlow* botGameController() const;
    bool isBotMatch() const;
    // The status the other player's data gives, every id checked against its table.
    static PlayerStatus statusFrom(const PVPPlayerData& data, int mapId);

protected:
    void onStateIdle_Begin(const Corvex::StateArgs& args) override;
    void onStateIdle_Update() override;
    void onStateMove_Begin(const Corvex::StateArgs& args) override;
    void onStateMove_End() override;
    void onStateControlPower_Begin(const Corvex::StateArgs& args) override;
    void onStateControlPower_End() override;
    void onStateReeling_Begin(const Corvex::StateArgs& args) override;
    void onStateReeling_Update() override;
    void onStateReelingFinish_Begin(const Corvex::StateArgs& args) override;
    void onStateReelingFinish_Update() override;

    // No inputs, no HUD, no camera, no sounds; the match's end sets None for good.
    bool isLocalPlayer() const override { return false; }
    bool staysStoppedAtNone() const override { return true; }

private:
    // Hangs a pooled fish of that row on the hook; false (with an error line) when none can be shown.
    bool hangFishOf(int fishId);
    // Bot actions.
    void catchRandomFish();
    void releaseFish();
    static std::unique_ptr<Tree> delayTree(float delay, std::function<void()> action);

    // The bot flow's object, for its liveness.
    Engine::Ref<Engine::Component> m_botGameController;
    std::unique_ptr<Tree> m_idleBT;
    std::unique_ptr<Tree> m_reelingBT;
    std::unique_ptr<Tree> m_reelingFinishBT;
    Engine::RoutineHandle m_coFail;
};
