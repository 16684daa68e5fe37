/*
 * Copies the remaining time from the user's event map data into the text on every update, and does
 * nothing while no text is set.
 */
#include "Scripts/UI/UIEventTime/UIEventTime.h"

#include "Engine/Resources/TemplateType.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"

void UIEventTime::update() {
    if (m_textEventRemainTime) TextExtension::setText(*m_textEventRemainTime.get(), User::instance().userEventMap().getRemainTime());
}

namespace {
const Engine::TemplateFields<UIEventTime> kTemplateFields =
    Engine::TemplateFields<UIEventTime>("UIEventTime").field("m_textEventRemainTime", &UIEventTime::m_textEventRemainTime);
}  // namespace
