/*
 * Adds boat steering to the base panel's press, hold and release by raising a Move event for each
 * phase. Every override calls the base first, so the press state and the panel's own signals are
 * already updated when the Move event goes out.
 */
#include "Scripts/UI/TouchPanel/UITouchBoatMovePanel.h"

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"

namespace {
const Engine::TemplateFields<UITouchBoatMovePanel> kTemplateFields =
    Engine::TemplateFields<UITouchBoatMovePanel>("UITouchBoatMovePanel").base<UITouchPanel>();

void raise(ePointer phase, PlayerMoveDirection direction, float heldTime) {
    using Corvex::Events::EventManager;
    EventManager::Invoke(EventManager::Allocate<UIBoatMoveButtonInputEventArgs>()->Config(
        eUIButtonInputEvent::Move, phase, direction, heldTime));
}
}  // namespace

PlayerMoveDirection UITouchBoatMovePanel::getMoveDirection() {
    const float x = Engine::Input::mousePosition().x;
    // On a screen 1080 wide the middle is 540, so a pointer at x = 700 steers right and one at 200
    // steers left.
    const float middle = static_cast<float>(Engine::Screen::width()) * 0.5f;
    if (x > middle) return PlayerMoveDirection::Right;
    if (x < middle) return PlayerMoveDirection::Left;
    return PlayerMoveDirection::None;
}

void UITouchBoatMovePanel::OnPointerDown() {
    UITouchPanel::OnPointerDown();
    raise(ePointer::PointerDown, getMoveDirection(), 0.0f);
    using Corvex::Events::EventManager;
    // Only a press hides the emoticon list; holding and releasing leave it alone.
    EventManager::Invoke(EventManager::Allocate<UIEmoticonListEventArgs>()->Config(eUIEmoticonListEvent::Hide, false));
}

void UITouchBoatMovePanel::OnPointerHeld(float heldTime) {
    UITouchPanel::OnPointerHeld(heldTime);
    raise(ePointer::PointerHeld, getMoveDirection(), heldTime);
}

void UITouchBoatMovePanel::OnPointerUp() {
    UITouchPanel::OnPointerUp();
    // A release carries no direction, wherever the finger was lifted.
    raise(ePointer::PointerUp, PlayerMoveDirection::None, 0.0f);
}
