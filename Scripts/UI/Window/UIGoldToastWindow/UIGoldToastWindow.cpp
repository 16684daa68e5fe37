/*
 * Extends the toast window with a gold amount: awake reports a missing text link, and initialize
 * runs the toast's own setup before writing the formatted amount.
 */
#include "Scripts/UI/Window/UIGoldToastWindow/UIGoldToastWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"

void UIGoldToastWindow::awake() {
    UIToastWindow::awake();
    Corvex::Console::check(m_textGold.get() != nullptr, "m_textGold is null, {0}", object()->name());
}

void UIGoldToastWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIToastWindow::initialize(createData);
    Engine::Text* text = m_textGold.get();
    if (!text) return;
    // A create record of another type shows the amount as 0 instead of leaving the text of an
    // earlier toast.
    const auto* data = dynamic_cast<const UIGoldToastWindowCreateData*>(&createData);
    TextExtension::setText(*text, ExtensionHelper::longComma(data ? data->gold : 0));
}

namespace {
const Engine::TemplateFields<UIGoldToastWindow> kTemplateFields =
    Engine::TemplateFields<UIGoldToastWindow>("UIGoldToastWindow")
        .base<UIToastWindow>()
        .field("m_textGold", &UIGoldToastWindow::m_textGold);
}  // namespace
