/*
 * Shows a toast with a picture: the base toast is set up first, then the sprite named in the same
 * creation record goes on the icon.
 */
#include "Scripts/UI/Window/UIImageToastWindow/UIImageToastWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/UI/Window/UIWindowSpriteHelper.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"

void UIImageToastWindow::awake() {
    UIToastWindow::awake();
    Corvex::Console::check(m_imgIcon.get() != nullptr, "m_imgIcon is null, {0}", object()->name());
}

void UIImageToastWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIToastWindow::initialize(createData);
    // The pointer form of the cast yields null for another record type instead of throwing, and an
    // empty sprite name is passed on.
    const auto* data = dynamic_cast<const UIImageToastWindowCreateData*>(&createData);
    UIWindowSpriteHelper::setSprite(m_imgIcon.get(), data ? data->spriteName : std::string());
}

namespace {
const Engine::TemplateFields<UIImageToastWindow> kTemplateFields =
    Engine::TemplateFields<UIImageToastWindow>("UIImageToastWindow")
        .base<UIToastWindow>()
        .field("m_imgIcon", &UIImageToastWindow::m_imgIcon);
}  // namespace
