/*
 * Adds a tinted icon to the message window: the base class sets up text and buttons, then the icon
 * is filled from the same message record.
 */
#include "Scripts/UI/Window/UIImageMessageWindow/UIImageMessageWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/UI/Window/UIWindowSpriteHelper.h"

void UIImageMessageWindow::awake() {
    UIMessageWindow::awake();
    Corvex::Console::check(m_imgIcon.get() != nullptr, "m_imgIcon is null, {0}", object()->name());
}

void UIImageMessageWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIMessageWindow::initialize(createData);
    Engine::Image* icon = m_imgIcon.get();
    if (!icon) return;
    // The cast gives null both when there is no message and when the message carries no icon data;
    // the sprite name is then empty and the icon keeps the colour it has.
    const auto* message = dynamic_cast<const UIImageMessageWindowCreateData*>(messageOf(createData));
    UIWindowSpriteHelper::setSprite(icon, message ? message->spriteName : std::string());
    if (message) icon->setColor(message->color);
}

namespace {
const Engine::TemplateFields<UIImageMessageWindow> kTemplateFields =
    Engine::TemplateFields<UIImageMessageWindow>("UIImageMessageWindow")
        .base<UIMessageWindow>()
        .field("m_imgIcon", &UIImageMessageWindow::m_imgIcon);
}  // namespace
