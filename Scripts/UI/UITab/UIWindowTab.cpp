#include "Scripts/UI/UITab/UIWindowTab.h"

#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/UI/UITab/UIWindowTabItem.h"

void UIWindowTab::awake() {
    m_tabItems.clear();
    for (auto* item : object()->getComponentsInChildren<UIWindowTabItem>(true)) m_tabItems.emplace_back(item);
}

namespace {
const Engine::TemplateFields<UIWindowTab> kTemplateFields = Engine::TemplateFields<UIWindowTab>("UIWindowTab")
                                                                .field("m_selectColor", &UIWindowTab::m_selectColor)
                                                                .field("m_unselectColor", &UIWindowTab::m_unselectColor)
                                                                .field("m_textTabDesc", &UIWindowTab::m_textTabDesc);
}  // namespace
