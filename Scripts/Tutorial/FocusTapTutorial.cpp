#include "Scripts/Tutorial/FocusTapTutorial.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/RectTransform.h"

void FocusTapTutorial::begin() {
    startTapDelay();
    const std::string& tag = m_tutorialRow->tagName;
    if (tag == kNoTarget) return;
    Engine::Object* target = Engine::Object::findWithTag(tag);
    Engine::RectTransform* rect = target ? target->getComponent<Engine::RectTransform>() : nullptr;
    if (!rect) {
        Corvex::Console::warning("Tutorial {0}: no target tagged {1}", m_tutorialRow->id, tag);
        return;
    }
    focusOn(rect);
}

namespace {
const Engine::TemplateFields<FocusTapTutorial> kTemplateFields =
    Engine::TemplateFields<FocusTapTutorial>("FocusTapTutorial").base<TapTutorial>();
}  // namespace
