/*
 * Shows a toast with an item's picture and count: the base toast is set up first, then the two
 * extra fields are filled from the same creation record.
 */
#include "Scripts/UI/Window/UIItemToastWindow/UIItemToastWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TextFormat.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/UI/Window/UIWindowSpriteHelper.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"

// Reports an icon or count that the template left unbound, with the object's name to find the
// template by.
void UIItemToastWindow::awake() {
    UIToastWindow::awake();
    Corvex::Console::check(m_imgIcon.get() != nullptr, "m_imgIcon is null, {0}", object()->name());
    Corvex::Console::check(m_textCount.get() != nullptr, "m_textCount is null, {0}", object()->name());
}

void UIItemToastWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIToastWindow::initialize(createData);
    // Another record type gives null here, which leads to an empty sprite name and the text "x0".
    // With a matching record, a count of 1500 reads "x1500".
    const auto* data = dynamic_cast<const UIItemToastWindowCreateData*>(&createData);
    UIWindowSpriteHelper::setSprite(m_imgIcon.get(), data ? data->spriteName : std::string());
    // The invariant culture: a plain count, never grouped.
    if (Engine::Text* count = m_textCount.get())
        TextExtension::setText(*count, Engine::TextFormat::format("x{0}", data ? data->count : 0));
}

namespace {
const Engine::TemplateFields<UIItemToastWindow> kTemplateFields =
    Engine::TemplateFields<UIItemToastWindow>("UIItemToastWindow")
        .base<UIToastWindow>()
        .field("m_imgIcon", &UIItemToastWindow::m_imgIcon)
        .field("m_textCount", &UIItemToastWindow::m_textCount);
}  // namespace
