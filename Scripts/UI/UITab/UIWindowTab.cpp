#include "Scripts/UI/UITab/UIWindowTab.h"

#include "Engine/Core/Object.h"
#include "Scripts/UI/UITab/UIWindowTabItem.h"

void UIWindowTab::awake() {
    m_tabItems.clear();
    for (auto* item : object()->getComponentsInChildren<UIWindowTabItem>(true)) m_tabItems.emplace_back(item);
}
