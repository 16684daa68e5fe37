/*
 * Parses a colour text and sends the result over the bus with its own object as the sender.
 */
#include "tests/Corvex/EventBus/Example/ColorEventDispatch.h"

#include "Corvex/EventBus/EventManager.h"
#include "tests/Corvex/EventBus/Example/ExampleEvents.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"

namespace Corvex::Events::Example {

void ColorEventDispatch::ChangeColor(std::string_view htmlColor) {
    auto color = Engine::Color::fromHtml(htmlColor);
    // Text that gives no colour ends the call before a record is allocated, so receivers keep
    // their last colour.
    if (!color) {
        Engine::Log::info("Html Parse Failed");
        return;
    }
    EventManagerEx::Invoke(
        EventManager::Allocate<ColorEventArgs>()->Config(ColorEvent::ChangeTo, Engine::Ref<Engine::Object>(object()), *color));
}

}  // namespace Corvex::Events::Example
