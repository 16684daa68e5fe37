#pragma once
// Base of the match flow: one state per stage of a match (Start, Info, Ready, Play, End, ShutDown). A match
// scene activates exactly one flow controller, the bot one or the real one; the player controllers ask it
// for the phase (a catch popup opens only while the match plays).
#include <memory>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Corvex/Pattern/StateFunction.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Services/IPVPMatchFlow.h"

class PVPGame;
class UIPVPGame;

class PVPGameController : public Corvex::DisposableBehaviour, public IPVPMatchFlow {
public:
    using DisposableBehaviour::Dispose;
    enum class eState : int { Start = 0, Info = 1, Ready = 2, Play = 3, End = 4, ShutDown = 5 };

    void initialize(PVPGame* game);
    // Builds the state machine with its six states.
    virtual void activate();
    // -1 before the first state and while inactive.
    int getState() const;
    void setState(int state, const Corvex::StateArgs& args = {});
    void setState(eState state) { setState(static_cast<int>(state)); }
    bool isState(eState state) const { return getState() == static_cast<int>(state); }
    // IPVPMatchFlow
    bool isFlowActive() const override { return active; }
    bool isPlaying() const override { return isState(eState::Play); }

    // Once per frame: the current state's update.
    void update() override;

    bool active = false;
    Engine::Ref<PVPGame> pvpGame;

protected:
    void Dispose(bool disposing) override;

    // Every player controller of the match to that state.
    void setPlayersState(int state);
    // The match's HUD; none when the scene has another.
    UIPVPGame* hud() const;
    // The room's entry cost from the player's gold, when the gold covers it; the cost (0 without a room).
    int payRoomCost();
    // The end of a match with both totals: the score to the season ranking, everyone stopped, "Time's up!",
    // then the result into the player model (saved at once) and the result window.
    void endMatch(int myScore, int opponentScore, bool isMaster, bool logTier);
    // Back to the single game with the player's map music.
    void loadSingleGameScene();

    virtual void onStateStart_Begin(const Corvex::StateArgs&) {}
    virtual void onStateStart_Update() {}
    virtual void onStateStart_End() {}
    virtual void onStateInfo_Begin(const Corvex::StateArgs&) {}
    virtual void onStateInfo_Update() {}
    virtual void onStateInfo_End() {}
    virtual void onStateReady_Begin(const Corvex::StateArgs&) {}
    virtual void onStateReady_Update() {}
    virtual void onStateReady_End() {}
    virtual void onStatePlay_Begin(const Corvex::StateArgs&) {}
    virtual void onStatePlay_Update() {}
    virtual void onStatePlay_End() {}
    virtual void onStateEnd_Begin(const Corvex::StateArgs&) {}
    virtual void onStateEnd_Update() {}
    virtual void onStateEnd_End() {}
    virtual void onStateShutDown_Begin(const Corvex::StateArgs&) {}
    virtual void onStateShutDown_Update() {}
    virtual void onStateShutDown_End() {}

    std::unique_ptr<Corvex::StateFunction> m_state;
};
