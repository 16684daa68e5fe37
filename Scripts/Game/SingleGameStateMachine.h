#pragma once
// The single game's four states between the scene's start and play (a small family, one file). Each case
// acts when it begins.
#include "Corvex/Pattern/StateMachine.h"
#include "Corvex/Pattern/StateMachineCase.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Tween/Tween.h"

class SingleGame;

class SingleGameStateMachine : public Corvex::StateMachine {
public:
    enum class eCase : int { Init = 0, Intro = 1, Cartoon = 2, Idle = 3 };
};

class SingleGameStateMachineCase : public Corvex::StateMachineCase {
public:
    SingleGameStateMachineCase(Corvex::StateMachine& machine, SingleGame& singleGame)
        : StateMachineCase(machine), m_singleGame(&singleGame) {}

protected:
    SingleGame* m_singleGame;
};

class SingleGameStateMachineInit : public SingleGameStateMachineCase {
public:
    using SingleGameStateMachineCase::SingleGameStateMachineCase;
    void begin(const Corvex::StateArgs& args) override;

private:
    static Engine::Routine coWaitLoading(Engine::Ref<SingleGame> game, int funnel);
    static void restorePlace(SingleGame& game);
};

class SingleGameStateMachineCartoon : public SingleGameStateMachineCase {
public:
    using SingleGameStateMachineCase::SingleGameStateMachineCase;
    void begin(const Corvex::StateArgs& args) override;
};

class SingleGameStateMachineIntro : public SingleGameStateMachineCase {
public:
    static constexpr float kSweepTime = 7.0f;
    static constexpr float kSweepDelay = 0.5f;
    static constexpr float kTapWait = 2.5f;
    static constexpr float kTapSpeedUp = 4.0f;

    using SingleGameStateMachineCase::SingleGameStateMachineCase;
    void begin(const Corvex::StateArgs& args) override;

    // The sweep's end: the scene UI unblocked, the camera following the rig, the HUD faded in, Idle.
    void onIntroEnd();

    Engine::Tween tween;

private:
    static Engine::Routine coTap(Engine::Ref<SingleGame> game, Engine::Tween sweep);
};

class SingleGameStateMachineIdle : public SingleGameStateMachineCase {
public:
    using SingleGameStateMachineCase::SingleGameStateMachineCase;
    void begin(const Corvex::StateArgs& args) override;
};

// Not registered in the machine: it only logs.
class SingleGameStateMachineMoveScene : public SingleGameStateMachineCase {
public:
    using SingleGameStateMachineCase::SingleGameStateMachineCase;
    void begin(const Corvex::StateArgs& args) override;
};
