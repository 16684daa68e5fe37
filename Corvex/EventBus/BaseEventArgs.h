#pragma once
// Base of every event argument class. Once raised, an argument object belongs to the bus: handlers read it
// during the call and keep no pointer to it, because the bus clears and reuses (or frees) it afterwards.
#include "Corvex/EventBus/EventKey.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Object;
}

namespace Corvex::Events {

class BaseEventArgs {
public:
    BaseEventArgs() = default;
    virtual ~BaseEventArgs() = default;
    BaseEventArgs(const BaseEventArgs&) = delete;
    BaseEventArgs& operator=(const BaseEventArgs&) = delete;

    virtual BaseEventArgs* Config(EventKey type, Engine::Ref<Engine::Object> sender = {});
    // Clears what the object carries before it is reused; keeps the key.
    virtual void Dispose();

    EventKey eventType;
    Engine::Ref<Engine::Object> sender;
};

}  // namespace Corvex::Events
