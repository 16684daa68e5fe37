/*
 * Passes the popup sound to the sound service and the marker refresh to the event bus.
 */
#include "Scripts/Sequence/PopupSupport.h"

#include "Corvex/EventBus/EventManager.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Services/GameServices.h"

namespace PopupSupport {

// Silent while no sound service is installed.
void playPopupSound() { GameServices::playSound({kPopupSound, SoundType::SE, 0.0f, 0.0f, false, 3}); }

void refreshAllMarkers() {
    using Corvex::Events::EventManager;
    // The event names no single marker, since CheckAndShowAll concerns them all.
    EventManager::Invoke(
        EventManager::Allocate<UINotifiMarkerEventArgs>()->Config(eUINotifiMarkerEvent::CheckAndShowAll, eNotifiMarker::None));
}

}  // namespace PopupSupport
