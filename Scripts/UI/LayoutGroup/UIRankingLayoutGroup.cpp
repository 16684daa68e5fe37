/*
 * Registers the scroll rect, layout group and item prefabs by name for the template, on top of the
 * fields registered for UILayoutGroup.
 */
#include "Scripts/UI/LayoutGroup/UIRankingLayoutGroup.h"

#include "Engine/Resources/TemplateType.h"

namespace {
const Engine::TemplateFields<UIRankingLayoutGroup> kTemplateFields =
    Engine::TemplateFields<UIRankingLayoutGroup>("UIRankingLayoutGroup")
        .base<UILayoutGroup>()
        .field("m_scrollRect", &UIRankingLayoutGroup::m_scrollRect)
        .field("m_layoutGroup", &UIRankingLayoutGroup::m_layoutGroup)
        .field("m_itemPrefabs", &UIRankingLayoutGroup::m_itemPrefabs);
}  // namespace
