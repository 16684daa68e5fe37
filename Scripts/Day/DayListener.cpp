#include "Scripts/Day/DayListener.h"

#include "Corvex/EventBus/EventManager.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/EventBus/GameEventKeys.h"

using namespace Corvex::Events;

void DayListener::start() {
    EventManager::AddListener(eDayEvent::UpdateEvaluate, EventHandler(this, &DayListener::onDayEvent));
    m_listening = true;
}

void DayListener::onDestroy() {
    if (m_listening) EventManager::RemoveListener(eDayEvent::UpdateEvaluate, EventHandler(this, &DayListener::onDayEvent));
    m_listening = false;
}

void DayListener::onDayEvent(BaseEventArgs& args) {
    if (auto* day = dynamic_cast<DayUpdateEvaluateEventArgs*>(&args)) onDayEvaluate(day->evaluate);
}
