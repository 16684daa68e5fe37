/*
 * Puts the closed-chest sprite of a Chest table row on the pooled icon that flies to the chest
 * row.
 */
#include "Scripts/UI/UIPlayChestNotificator/UIChestGainItem.h"

#include "Engine/Resources/TemplateType.h"
#include "Scripts/Table/ChestTables.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"

void UIChestGainItem::initialize(int chestId) {
    // An id with no table row leaves the previous sprite in place.
    if (const auto* row = HudSupport::row<ChestTable>(eTable::Chest, chestId))
        HudSupport::setSprite(m_imgIcon.get(), row->closeSpriteName);
}

namespace {
const Engine::TemplateFields<UIChestGainItem> kTemplateFields =
    Engine::TemplateFields<UIChestGainItem>("UIChestGainItem").field("m_imgIcon", &UIChestGainItem::m_imgIcon);
}  // namespace
