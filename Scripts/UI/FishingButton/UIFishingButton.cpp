/*
 * Turns touches on a panel into button-input events and shows the look that fits the current mode.
 * initialize sets the Casting mode, hooks the three pointer events and subscribes to mode changes.
 * Each pointer event then goes through raise, which picks the event key from the mode held at that
 * moment. Visibility has two levels: setActive works on the whole object and depends on tutorial
 * progress, while setMode works on the button image and its text.
 */
#include "Scripts/UI/FishingButton/UIFishingButton.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserTutorial.h"

namespace {
const Engine::TemplateFields<UIFishingButton> kTemplateFields =
    Engine::TemplateFields<UIFishingButton>("UIFishingButton")
        .field("m_btnCasting", &UIFishingButton::m_btnCasting)
        .field("m_touchPanel", &UIFishingButton::m_touchPanel)
        .field("m_objEffect", &UIFishingButton::m_objEffect)
        .field("m_objCastingText", &UIFishingButton::m_objCastingText)
        .field("m_imgCating", &UIFishingButton::m_imgCating)
        .field("m_imgReeling", &UIFishingButton::m_imgReeling);
// The step that must be completed before setActive(true) has a visible effect.
constexpr int kFishingButtonTutorial = 5;
}  // namespace

void UIFishingButton::awake() {
    Corvex::Console::check(!m_btnCasting.empty(), "UIFishingButton m_btnCasting is null");
    Corvex::Console::check(!m_touchPanel.empty(), "UIFishingButton m_touchPanel is null");
    Corvex::Console::check(!m_objEffect.empty(), "UIFishingButton m_objEffect is null");
    Corvex::Console::check(!m_objCastingText.empty(), "UIFishingButton m_objCastingText is null");
}

void UIFishingButton::initialize() {
    UIPanel::initialize();
    setMode(eMode::Casting);
    // A request only: the object stays hidden while step 5 is not completed.
    setActive(true);
    if (UITouchPanel* panel = m_touchPanel.get()) {
        // The ids kept from the previous initialisation are removed first, so a repeated call does
        // not raise each touch twice.
        panel->onPointerDownKeltaEvent.removeListener(m_downListener);
        panel->onPointerHeldKeltaEvent.removeListener(m_heldListener);
        panel->onPointerUpKeltaEvent.removeListener(m_upListener);
        // The handlers hold a Ref and test it on each call, since onDestroy drops the mode
        // subscription but leaves these listeners on the panel.
        Engine::Ref<UIFishingButton> self(this);
        m_downListener = panel->onPointerDownKeltaEvent.addListener([self] {
            if (auto* b = self.get()) b->OnPointerDown();
        });
        m_heldListener = panel->onPointerHeldKeltaEvent.addListener([self](float t) {
            if (auto* b = self.get()) b->OnPointerHeld(t);
        });
        m_upListener = panel->onPointerUpKeltaEvent.addListener([self] {
            if (auto* b = self.get()) b->OnPointerUp();
        });
    }
    // Initialised again, it still listens once.
    m_changeMode = Corvex::Events::EventManager::subscribe<UIFishingButtonModeEventArgs>(
        eUIFishingButtonModeEvent::ChangeMode, this,
        [this](const UIFishingButtonModeEventArgs& change) { setMode(change.mode); });
}

void UIFishingButton::onDestroy() { m_changeMode.reset(); }

// Either Ref may be empty: without the button image the sprite is left out, and the mode itself is
// still stored for raise.
void UIFishingButton::setMode(eMode mode) {
    m_mode = mode;
    Engine::Image* image = m_btnCasting.get();
    Engine::Object* button = image ? image->object() : nullptr;
    switch (mode) {
        case eMode::Reeling:
            if (image) image->setSprite(m_imgReeling);
            ExtensionHelper::setActive(button, true);
            ExtensionHelper::setActive(m_objCastingText.get(), false);
            break;
        case eMode::Casting:
            if (image) image->setSprite(m_imgCating);
            ExtensionHelper::setActive(button, true);
            ExtensionHelper::setActive(m_objCastingText.get(), true);
            break;
        // Hides the button and its text but not the touch panel, so raise has to filter out
        // touches in this mode.
        case eMode::None:
            ExtensionHelper::setActive(button, false);
            ExtensionHelper::setActive(m_objCastingText.get(), false);
            break;
        default:
            break;
    }
}

// Progress is read at the time of the call. Completing step 5 does not show the button by itself;
// setActive(true) has to be called again.
void UIFishingButton::setActive(bool active) {
    ExtensionHelper::setActive(object(), active && User::instance().userTutorial().isCompleted(kFishingButtonTutorial));
}

void UIFishingButton::setActiveEffect(bool active) { ExtensionHelper::setActive(m_objEffect.get(), active); }

void UIFishingButton::raise(ePointer phase, float heldTime) {
    if (m_mode != eMode::Casting && m_mode != eMode::Reeling) return;
    // The mode is read for each phase, so a press made in Casting and released after a change to
    // Reeling sends its PointerUp under the Reeeling key.
    const eUIButtonInputEvent key = m_mode == eMode::Reeling ? eUIButtonInputEvent::Reeeling : eUIButtonInputEvent::Casting;
    using Corvex::Events::EventManager;
    EventManager::Invoke(EventManager::Allocate<UIButtonInputEventArgs>()->Config(key, phase, heldTime));
}

// Only the held phase carries a time; down and up send 0.
void UIFishingButton::OnPointerDown() { raise(ePointer::PointerDown, 0.0f); }
void UIFishingButton::OnPointerHeld(float heldTime) { raise(ePointer::PointerHeld, heldTime); }
void UIFishingButton::OnPointerUp() { raise(ePointer::PointerUp, 0.0f); }
