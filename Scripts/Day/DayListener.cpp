/*
 * Subscribes on start and hands each announced position to onDayEvaluate; a subclass that
 * overrides start or onDestroy has to call the base version.
 */
#include "Scripts/Day/DayListener.h"

#include "Corvex/EventBus/EventManager.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/EventBus/GameEventKeys.h"

using namespace Corvex::Events;

void DayListener::start() {
    m_dayEvent = EventManager::subscribe<DayUpdateEvaluateEventArgs>(
        eDayEvent::UpdateEvaluate, this, [this](const DayUpdateEvaluateEventArgs& day) { onDayEvaluate(day.evaluate); });
}

void DayListener::onDestroy() { m_dayEvent.reset(); }
