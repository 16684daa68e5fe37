#pragma once
// Base of the scenery that follows the day clock: it listens to eDayEvent.UpdateEvaluate from start until
// it is destroyed.
#include "Corvex/EventBus/EventSubscription.h"
#include "Engine/Core/Component.h"

class DayListener : public Engine::Component {
public:
    void start() override;
    void onDestroy() override;


protected:
    virtual void onDayEvaluate(float evaluate) = 0;

private:
    Corvex::Events::EventSubscription m_dayEvent;
};
