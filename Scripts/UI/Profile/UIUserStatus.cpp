/*
 * Writes the icon and the level text of one equipment line; a setter whose widget reference is
 * unset does nothing.
 */
#include "Scripts/UI/Profile/UIUserStatus.h"

#include "Engine/Resources/TemplateType.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/StringHelper.h"

void UIUserStatus::setIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::Image* image = m_imgIcon.get()) image->setSprite(std::move(sprite));
}

void UIUserStatus::setCount(int value) {
    // The value is passed as an argument to the string, so the wording around the number belongs
    // to the string table.
    if (Engine::Text* text = m_textCount.get()) TextExtension::setText(*text, StringHelper::get(kCountString, {value}));
}

namespace {
const Engine::TemplateFields<UIUserStatus> kTemplateFields = Engine::TemplateFields<UIUserStatus>("UIUserStatus")
                                                                  .field("m_imgIcon", &UIUserStatus::m_imgIcon)
                                                                  .field("m_textCount", &UIUserStatus::m_textCount);
}  // namespace
