/*
 * Declares the payloads of the fishing events. Each class derives straight from BaseEventArgs, so
 * fields of the same name in two classes are unrelated. Config fills an object and returns it in
 * its own type; Dispose restores the defaults written beside the fields. A new field therefore
 * needs three edits: its default here, its assignment in Config and its reset in Dispose.
 */
#pragma once
// Events of the fishing play: input, casting, camera, day cycle, floating texts, area titles.
// Fill with Config and raise: EventManagerEx::Invoke(EventManager::Allocate<X>()->Config(...)).
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Corvex/EventBus/BaseEventArgs.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/EventBus/GameEventKeys.h"

namespace Engine {
// A forward declaration is enough for the Ref below; the source file includes the full type.
class Transform;
}

class DayUpdateEvaluateEventArgs : public Corvex::Events::BaseEventArgs {
public:
    DayUpdateEvaluateEventArgs* Config(eDayEvent type, Engine::Ref<Engine::Object> sender, float evaluate);
    void Dispose() override;

    // Stored exactly as given to Config, with no clamping to a range.
    float evaluate = 0.0f;
};

// The key says that the mode changed and the mode field says to what; handlers need both parts.
class UIFishingButtonModeEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIFishingButtonModeEventArgs* Config(eUIFishingButtonModeEvent type, Engine::Ref<Engine::Object> sender, UIFishingButtonMode mode);
    void Dispose() override;

    UIFishingButtonMode mode = UIFishingButtonMode::None;
};

class UIButtonInputEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIButtonInputEventArgs* Config(eUIButtonInputEvent type, ePointer pointerType, float heldTime);
    void Dispose() override;

    // Repeats the event key in typed form, so one handler can serve several keys and still tell
    // them apart.
    eUIButtonInputEvent type = eUIButtonInputEvent::Casting;
    ePointer pointerType = ePointer::PointerDown;
    float heldTime = 0.0f;
};

// Has the button event's fields plus a direction, but is not a subclass of it: a handler expecting
// UIButtonInputEventArgs cannot take this one.
class UIBoatMoveButtonInputEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIBoatMoveButtonInputEventArgs* Config(eUIButtonInputEvent type, ePointer pointerType, PlayerMoveDirection moveDirection, float heldTime);
    void Dispose() override;

    eUIButtonInputEvent type = eUIButtonInputEvent::Casting;
    ePointer pointerType = ePointer::PointerDown;
    float heldTime = 0.0f;
    // None means no direction, and is the value after Dispose.
    PlayerMoveDirection moveDirection = PlayerMoveDirection::None;
};

class UICastingPowerEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UICastingPowerEventArgs* Config(eCastingPowerEvent type, Engine::Ref<Engine::Object> sender, float power);
    void Dispose() override;

    // Not limited by Config; the sender decides the scale and the handler must agree with it.
    float power = 0.0f;
};

class CameraSetBlurEventArgs : public Corvex::Events::BaseEventArgs {
public:
    // Takes no key, since the event is always raised under SetBlur.
    CameraSetBlurEventArgs* Config(bool active, bool useTimeStop);
    void Dispose() override;

    bool active = false;
    // Independent of active: Config stores both flags as given, in any combination.
    bool useTimeStop = false;
};

// Always raised under ChangeState, whatever state it carries.
class CameraChangeStateEventArgs : public Corvex::Events::BaseEventArgs {
public:
    CameraChangeStateEventArgs* Config(CameraState state, const Engine::Ref<Engine::Transform>& target, const std::vector<std::any>& args);
    void Dispose() override;

    CameraState state = CameraState::None;
    // May be empty, as it is by default and after Dispose, so test it before use.
    Engine::Ref<Engine::Transform> target;
    // Sender and handler must agree on the order and exact types. std::any_cast does not convert:
    // a stored int read as float throws, or gives null in the pointer form.
    std::vector<std::any> args;
};

class UITriggerTextPopEventArgs : public Corvex::Events::BaseEventArgs {
public:
    // The text is taken by reference and copied into desc, so a temporary string may be passed.
    UITriggerTextPopEventArgs* Config(eTriggerText textType, const std::string& desc);
    void Dispose() override;

    eTriggerText textType = eTriggerText::Common;
    std::string desc;
};

class UIAreaTitleShowEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIAreaTitleShowEventArgs* Config(eAreaType areaType);
    void Dispose() override;

    // Defaults to Port, so an object that skipped Config would announce that area.
    eAreaType areaType = eAreaType::Port;
};

// Adds no state, only a Config that returns this type.
class FindLocationEventArgs : public Corvex::Events::BaseEventArgs {
public:
    FindLocationEventArgs* Config(eFindLocationEvent type);
};
