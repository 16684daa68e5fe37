#pragma once
// Fills the login-bait gauge of the single-game info panel once no window is open; skipped once the reward
// is taken. The wait runs as a routine on the sequence manager, and the step does nothing per frame.
#include <memory>

#include "Engine/Core/LifeToken.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Sequence/PopupSequenceItem.h"

class LoginBaitPopupSequenceItem : public PopupSequenceItem {
public:
    void begin() override;
    void update() override {}

    bool isFillDone() const { return m_isFillDone; }

    bool m_isFillDone = false;

private:
    static Engine::Routine coFillLoginGauge(LoginBaitPopupSequenceItem* item, std::shared_ptr<const bool> alive, int run);
    void fillLoginGauge();

    // The routine may outlive the step (the chains go when the game manager goes); it checks this first.
    Engine::LifeToken m_life;
    // Each begin starts a new wait; an older one left behind must not end the step of a later run.
    int m_run = 0;
};
