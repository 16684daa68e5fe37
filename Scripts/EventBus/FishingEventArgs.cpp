/*
 * Fills and resets the events of the fishing play. Some Config methods take the sender from the
 * caller, others pass on the one the object already has. The key is either chosen by the caller or
 * fixed inside Config where the class stands for a single event. Dispose runs the base reset first
 * and then restores each field's declared default.
 */
#include "Scripts/EventBus/FishingEventArgs.h"

#include "Engine/Core/Transform.h"

// The sender comes from the caller here, so it must be supplied on each call.
DayUpdateEvaluateEventArgs* DayUpdateEvaluateEventArgs::Config(eDayEvent type, Engine::Ref<Engine::Object> sender, float evaluate) {
    BaseEventArgs::Config(type, sender);
    this->evaluate = evaluate;
    return this;
}

void DayUpdateEvaluateEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    evaluate = 0.0f;
}

UIFishingButtonModeEventArgs* UIFishingButtonModeEventArgs::Config(eUIFishingButtonModeEvent type, Engine::Ref<Engine::Object> sender, UIFishingButtonMode mode) {
    BaseEventArgs::Config(type, sender);
    this->mode = mode;
    return this;
}

void UIFishingButtonModeEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    // None is the idle value, so a reset object names no button mode.
    mode = UIFishingButtonMode::None;
}

// The kind is stored twice: as the event key in the base call and as a typed field for handlers to
// read.
UIButtonInputEventArgs* UIButtonInputEventArgs::Config(eUIButtonInputEvent type, ePointer pointerType, float heldTime) {
    BaseEventArgs::Config(type, this->sender);
    this->type = type;
    this->pointerType = pointerType;
    this->heldTime = heldTime;
    return this;
}

void UIButtonInputEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    // Casting and PointerDown are the declared defaults, not neutral values, so a reset object
    // looks like a casting press with no held time.
    type = eUIButtonInputEvent::Casting;
    pointerType = ePointer::PointerDown;
    heldTime = 0.0f;
}

UIBoatMoveButtonInputEventArgs* UIBoatMoveButtonInputEventArgs::Config(eUIButtonInputEvent type, ePointer pointerType, PlayerMoveDirection moveDirection, float heldTime) {
    BaseEventArgs::Config(type, this->sender);
    this->type = type;
    this->pointerType = pointerType;
    this->moveDirection = moveDirection;
    this->heldTime = heldTime;
    return this;
}

// The class derives from BaseEventArgs directly, not from UIButtonInputEventArgs, so it has to
// reset the shared-looking fields itself. A change to one class does not reach the other.
void UIBoatMoveButtonInputEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    type = eUIButtonInputEvent::Casting;
    pointerType = ePointer::PointerDown;
    heldTime = 0.0f;
    moveDirection = PlayerMoveDirection::None;
}

// Only the key tells the start, fill, full and stop events apart; the power field is filled in the
// same way for all four.
UICastingPowerEventArgs* UICastingPowerEventArgs::Config(eCastingPowerEvent type, Engine::Ref<Engine::Object> sender, float power) {
    BaseEventArgs::Config(type, sender);
    this->power = power;
    return this;
}

void UICastingPowerEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    power = 0.0f;
}

CameraSetBlurEventArgs* CameraSetBlurEventArgs::Config(bool active, bool useTimeStop) {
    // The key is fixed, so turning the blur on and off are the same event and differ only in
    // active.
    BaseEventArgs::Config(eCameraEvent::SetBlur, this->sender);
    this->active = active;
    this->useTimeStop = useTimeStop;
    return this;
}

void CameraSetBlurEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    active = false;
    useTimeStop = false;
}

CameraChangeStateEventArgs* CameraChangeStateEventArgs::Config(CameraState state, const Engine::Ref<Engine::Transform>& target, const std::vector<std::any>& args) {
    // Handlers register for ChangeState and then look at state; the state itself is never used as
    // a key.
    BaseEventArgs::Config(eCameraEvent::ChangeState, this->sender);
    this->state = state;
    this->target = target;
    // Copies the vector, so the caller may change or drop its own list after this call.
    this->args = args;
    return this;
}

void CameraChangeStateEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    state = CameraState::None;
    // Emptying the target and the arguments keeps a reused object from holding on to a transform
    // or values of the previous camera change.
    target = {};
    args = {};
}

UITriggerTextPopEventArgs* UITriggerTextPopEventArgs::Config(eTriggerText textType, const std::string& desc) {
    // The key is always Pop; the kind of text goes in textType.
    BaseEventArgs::Config(eUITriggerTextEvent::Pop, this->sender);
    this->textType = textType;
    this->desc = desc;
    return this;
}

void UITriggerTextPopEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    textType = eTriggerText::Common;
    desc = {};
}

UIAreaTitleShowEventArgs* UIAreaTitleShowEventArgs::Config(eAreaType areaType) {
    // Show is the only key of this family, so callers give just the area.
    BaseEventArgs::Config(eUIAreaTitleEvent::Show, this->sender);
    this->areaType = areaType;
    return this;
}

void UIAreaTitleShowEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    areaType = eAreaType::Port;
}

// Carries nothing beyond its key, so no Dispose of its own is needed.
FindLocationEventArgs* FindLocationEventArgs::Config(eFindLocationEvent type) {
    BaseEventArgs::Config(type, this->sender);
    return this;
}
