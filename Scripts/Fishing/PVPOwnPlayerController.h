#pragma once
// The local player's fishing loop in a match. It plays like the single game's controller without its carry
// limit, tutorials, popup chains, rescue windows and move-more ad, and reports to the match: cast start
// (friend match), cast end, each catch with its match score (to the session in a friend match, to the bot
// flow in a bot match), and the option item left in a slot after each use. After a catch, once the match
// still plays, it opens the match's catch popup. Once the match has ended (state None) nothing brings it
// back to fishing: the delayed steps of a cast that was under way are dropped.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Fishing/PVPPlayerControllerInitData.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerControllerBase.h"

class IPVPMatchFlow;

class PVPOwnPlayerController : public PlayerControllerBase {
public:
    using PlayerControllerBase::Dispose;
    using PlayerControllerBase::initialize;
    using PlayerControllerBase::setStateCase;

    static constexpr const char* kResPath = "PlayerController/PVPOwnPlayerController";

    void initialize(const PVPPlayerControllerInitData& initData);
    void initializeStatus() override;
    void attachPlayer(Player* player) override;
    void useItem(eAbilityType type) override;
    void setFishingResult(eFishingResult result, int fishId) override;

    // When the reel is in: after a catch the delayed catch popup, else straight back to Idle.
    void openPVPSuccessWindow();

    // The match's bot flow; none once it is gone.
    IPVPMatchFlow* botGameController() const;
    // True in a match against the bot.
    bool isBotMatch() const;

protected:
    // The match's end sets None for good: what a cast under way would do later is dropped.
    bool staysStoppedAtNone() const override { return true; }
    // The match's reports: cast start (friend match), cast end, the catch's score.
    void onCastStart() override;
    void onReelIn() override;
    void onReelInCatch() override;
    void afterReel() override { openPVPSuccessWindow(); }

private:
    // The match flow in use: the real one when it is active, else the bot one.
    IPVPMatchFlow* flowController() const;
    static Engine::Routine coDelayOpenSuccessWindow(Engine::Ref<PVPOwnPlayerController> self);

    // The bot flow's object, for its liveness.
    Engine::Ref<Engine::Component> m_botGameController;
    Engine::RoutineHandle m_coSuccess;
};
