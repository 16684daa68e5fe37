/*
 * Fills and clears the example records: each Config sets the base part, then the payload, and
 * returns the record for Invoke.
 */
#include "tests/Corvex/EventBus/Example/ExampleEvents.h"

namespace Corvex::Events::Example {

ColorEventArgs* ColorEventArgs::Config(EventKey type, Engine::Ref<Engine::Object> from, Engine::Color color) {
    BaseEventArgs::Config(type, from);
    Color = color;
    return this;
}

StylusEventArgs* StylusEventArgs::Config(EventKey type, Engine::Ref<Engine::Object> from,
                                         Engine::Ref<Engine::Object> selected, int buttonID,
                                         std::optional<Engine::RaycastHit> hit) {
    BaseEventArgs::Config(type, from);
    Selected = selected;
    ButtonID = buttonID;
    HitInfo = hit;
    return this;
}

// Restores the defaults of a new record, so one used again keeps no reference to the object
// selected before.
void StylusEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    Selected.reset();
    ButtonID = -1;
    HitInfo.reset();
}

}  // namespace Corvex::Events::Example
