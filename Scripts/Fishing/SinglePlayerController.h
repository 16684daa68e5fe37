#pragma once
// The local player's fishing loop in the single game (normal map and event map): the HUD's button events
// become state changes; it charges and releases the cast, follows the hook into the water, lets the player
// strike and reel, enforces the carry limit, answers the rig's move limits, plays the idle popup chains, and
// after the reel delivers the catch (text, sound, analytics, the result window one second later).
#include "Corvex/EventBus/EventSubscription.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerControllerBase.h"

class SinglePlayerController : public PlayerControllerBase {
public:
    using PlayerControllerBase::Dispose;
    using PlayerControllerBase::setStateCase;

    static constexpr const char* kResPath = "PlayerController/SinglePlayerController";

    // The single game's wiring of its player, in order: a controller on a new object under `parent`,
    // initialised with the record and set to None, then the rig built from its status and attached. The
    // game mode then calls setStateCase(Idle) when play begins, and each frame update() before the rig's
    // frameUpdate(). Null (with an error line) when the rig's template is missing.
    static SinglePlayerController* create(Engine::Object* parent, const PlayerControllerInitData& initData);
    // A rig for this controller's status, attached to it.
    Player* createPlayer(Engine::Object* parent = nullptr);

    void initialize(const PlayerControllerInitData& initData) override;
    void initializeStatus() override;
    void updateMoveLimit() override;
    void setFishingResult(eFishingResult result, int fishId) override;

    // A rod buff started or ended: the cast power follows it.
    void onSetActiveBuffEvent(int buffId);

    void showPopupSequence();
    void showUpdatePopUpSequence();
    // When the reel is in: the analytics, the rescue windows, and after a catch the delayed result window.
    void openSuccessWindow();

protected:
    void Dispose(bool disposing) override;

    void onStateIdle_Begin(const Corvex::StateArgs& args) override;
    void onStateIdle_Update() override;

    // Tutorial gates, the carry limit, the analytics and the move-more ad.
    bool canStartMove() override;
    bool canStartCharge() override;
    void onCastStart() override;
    void onReelingStarted() override;
    void afterReel() override { openSuccessWindow(); }
    void onBoatOver() override;

private:
    static Engine::Routine coDelayOpenSuccessWindow(Engine::Ref<SinglePlayerController> self);
    static Engine::Routine coInhouseAd(Engine::Ref<SinglePlayerController> self, int fishId);

    Corvex::Events::EventSubscription m_buffRefresh;
    Engine::RoutineHandle m_coSuccess;
};
