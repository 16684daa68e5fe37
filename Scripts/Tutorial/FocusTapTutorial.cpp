/*
 * Chooses in begin between a plain tap step, a tap step with the focus circle on a target, and an
 * immediate finish when the target is missing; TapTutorial handles the taps.
 */
#include "Scripts/Tutorial/FocusTapTutorial.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/RectTransform.h"

void FocusTapTutorial::begin() {
    const std::string& tag = m_tutorialRow->tagName;
    if (tag == kNoTarget) {
        startTapDelay();
        return;
    }
    Engine::Object* target = Engine::Object::findWithTag(tag);
    Engine::RectTransform* rect = target ? target->getComponent<Engine::RectTransform>() : nullptr;
    if (!rect) {
        Corvex::Console::error("Tutorial {0}: no target tagged {1} on screen, the step completes without it",
                               m_tutorialRow->id, tag);
        finish();
        return;
    }
    // The delay runs alongside the circle's tween, so a tap may count before a slow circle has
    // settled.
    startTapDelay();
    focusOn(rect);
}

namespace {
const Engine::TemplateFields<FocusTapTutorial> kTemplateFields =
    Engine::TemplateFields<FocusTapTutorial>("FocusTapTutorial").base<TapTutorial>();
}  // namespace
