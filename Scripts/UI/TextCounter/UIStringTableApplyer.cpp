/*
 * Finds the UI text on its own object and fills it with the string of m_stringId.
 */
#include "Scripts/UI/TextCounter/UIStringTableApplyer.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Text.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/StringHelper.h"

void UIStringTableApplyer::applyString() {
    Engine::Text* text = object()->getComponent<Engine::Text>();
    Corvex::Console::check(text != nullptr, "text is null");
    // Goes through TextExtension because calling the component's own setText would skip the font
    // swap.
    if (text) TextExtension::setText(*text, StringHelper::get(m_stringId));
}

namespace {
const Engine::TemplateFields<UIStringTableApplyer> kTemplateFields =
    Engine::TemplateFields<UIStringTableApplyer>("UIStringTableApplyer")
        .stringId("m_stringId", &UIStringTableApplyer::setStringId);
}  // namespace
