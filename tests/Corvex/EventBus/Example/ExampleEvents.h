/*
 * Defines the keys as plain enums and pairs them with records whose Config returns the derived
 * type, so a raise can be written as one chain.
 */
#pragma once
// Keys and argument records of the event bus's demonstration components.
#include <optional>

#include "Corvex/EventBus/BaseEventArgs.h"
#include "Engine/Math/Color.h"
#include "Engine/Physics/PhysicsTypes.h"

namespace Corvex::Events::Example {

enum class ColorEvent { ChangeTo = 0 };
// EventDispatch passes these through an int and casts back.
enum class StylusEvent { Enter = 0, Press = 1, Release = 2, Exit = 3 };
enum class ScriptEvent { Amount = 0, Remove = 1 };
enum class UIEvent { PopUp = 0 };

class ColorEventArgs : public BaseEventArgs {
public:
    ColorEventArgs* Config(EventKey type, Engine::Ref<Engine::Object> from, Engine::Color color);

    Engine::Color Color;
};

class StylusEventArgs : public BaseEventArgs {
public:
    StylusEventArgs* Config(EventKey type, Engine::Ref<Engine::Object> from, Engine::Ref<Engine::Object> selected,
                            int buttonID, std::optional<Engine::RaycastHit> hit);
    void Dispose() override;

    Engine::Ref<Engine::Object> Selected;
    // Empty when the raiser supplies no hit.
    std::optional<Engine::RaycastHit> HitInfo;
    // Stays -1 when no button is named, because 0 is a real button.
    int ButtonID = -1;
};

}  // namespace Corvex::Events::Example
