/*
 * Draws one reward row from the item id and count in its create data. The item is looked up once,
 * and its row decides both the icon and the name.
 */
#include "Scripts/UI/LayoutGroup/UICouponRewardLayoutGroupItem.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/UI/LayoutGroup/UICouponRewardLayoutGroupCreateData.h"
#include "Scripts/UI/Window/RewardItemHelper.h"

namespace {
const Engine::TemplateFields<UICouponRewardLayoutGroupItem> kTemplateFields =
    Engine::TemplateFields<UICouponRewardLayoutGroupItem>("UICouponRewardLayoutGroupItem")
        .field("m_icon", &UICouponRewardLayoutGroupItem::m_icon)
        .field("m_name", &UICouponRewardLayoutGroupItem::m_name)
        .field("m_count", &UICouponRewardLayoutGroupItem::m_count);
}  // namespace

void UICouponRewardLayoutGroupItem::awake() {
    Corvex::Console::check(!m_icon.empty(), "UICouponRewardLayoutGroupItem m_icon is null");
    Corvex::Console::check(!m_name.empty(), "UICouponRewardLayoutGroupItem m_name is null");
    Corvex::Console::check(!m_count.empty(), "UICouponRewardLayoutGroupItem m_count is null");
}

// Rows are reused, so icon, name and count are each written whether or not the item is found; a
// path that skipped one would leave the previous reward on show.
void UICouponRewardLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UICouponRewardLayoutGroupItemCreateData*>(createData);
    // Missing create data resets both values to 0 instead of keeping those of the last use.
    m_itemId = data ? data->itemId : 0;
    m_itemCount = data ? data->itemCount : 0;
    // The count shows even for an unknown item, so a pooled row never keeps an earlier coupon's texts.
    if (Engine::Text* count = m_count.get()) count->setText("X " + std::to_string(m_itemCount));
    const ItemRow* item = RewardItemHelper::findItem(m_itemId);
    // Gold is told by its item type, not its id, and takes a fixed sprite in place of the table's
    // icon name. Other items use their own colorIconName.
    if (Engine::Image* icon = m_icon.get()) {
        if (!item) icon->setSprite("");
        else if (item->itemType == eItemType::Gold) icon->setSprite(std::string(eSprite::IconGold_SilverChest));
        else icon->setSprite(item->colorIconName);
    }
    if (Engine::Text* name = m_name.get()) name->setText(item ? StringHelper::get(item->nameId) : std::string());
}
