#pragma once
// Base of the scenery that follows the day clock: it listens to eDayEvent.UpdateEvaluate from start until
// it is destroyed.
#include "Corvex/EventBus/BaseEventArgs.h"
#include "Engine/Core/Component.h"

class DayListener : public Engine::Component {
public:
    void start() override;
    void onDestroy() override;

    void onDayEvent(Corvex::Events::BaseEventArgs& args);

protected:
    virtual void onDayEvaluate(float evaluate) = 0;

private:
    bool m_listening = false;
};
