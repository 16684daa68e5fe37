/*
 * Draws one reward row from an item id and a count. The item table supplies the icon and name,
 * while the count comes straight from the create data.
 */
#include "Scripts/UI/LayoutGroup/UIUpdateRewardLayoutGroupItem.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/RewardItemHelper.h"

namespace {
const Engine::TemplateFields<UIUpdateRewardLayoutGroupItem> kTemplateFields =
    Engine::TemplateFields<UIUpdateRewardLayoutGroupItem>("UIUpdateRewardLayoutGroupItem")
        .field("m_icon", &UIUpdateRewardLayoutGroupItem::m_icon)
        .field("m_name", &UIUpdateRewardLayoutGroupItem::m_name)
        .field("m_count", &UIUpdateRewardLayoutGroupItem::m_count);
}  // namespace

// Reports template fields left unset as soon as the row wakes. The two texts are still tested for
// null in initialize.
void UIUpdateRewardLayoutGroupItem::awake() {
    Corvex::Console::check(!m_icon.empty(), "UIUpdateRewardLayoutGroupItem m_icon is null");
    Corvex::Console::check(!m_name.empty(), "UIUpdateRewardLayoutGroupItem m_name is null");
    Corvex::Console::check(!m_count.empty(), "UIUpdateRewardLayoutGroupItem m_count is null");
}

// Create data of another type gives item 0 with count 0. An id without an item row gets an empty
// sprite name and an empty title, but its count is still written.
void UIUpdateRewardLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UIUpdateRewardLayoutGroupItemCreateData*>(createData);
    m_itemId = data ? data->itemId : 0;
    m_itemCount = data ? data->itemCount : 0;
    const ItemRow* item = RewardItemHelper::findItem(m_itemId);
    std::string sprite;
    // Gold takes a fixed chest sprite here, whatever icon its table row names.
    if (item) sprite = item->itemType == eItemType::Gold ? std::string(eSprite::IconGold_SilverChest) : item->colorIconName;
    HudSupport::setSprite(m_icon.get(), sprite);
    if (Engine::Text* name = m_name.get()) name->setText(item ? StringHelper::get(item->nameId) : std::string());
    // A count of 5 reads "X 5"; no thousands separators are added.
    if (Engine::Text* count = m_count.get()) count->setText("X " + std::to_string(m_itemCount));
}
