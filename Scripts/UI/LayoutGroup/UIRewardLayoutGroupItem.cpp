/*
 * Shows one reward as an icon, a name and a count. initialize looks the Reward row up by id, and
 * the reward's type decides where the three values come from: an option item uses its own table
 * row, while gold, no-ads and summon tickets take the icon from the reward itself. Each handled
 * type ends in show, which writes all three widgets together.
 */
#include "Scripts/UI/LayoutGroup/UIRewardLayoutGroupItem.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/UI/LayoutGroup/UIRewardLayoutGroupItemCreateData.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
const Engine::TemplateFields<UIRewardLayoutGroupItem> kTemplateFields =
    Engine::TemplateFields<UIRewardLayoutGroupItem>("UIRewardLayoutGroupItem")
        .field("m_imgIcon", &UIRewardLayoutGroupItem::m_imgIcon)
        .field("m_textName", &UIRewardLayoutGroupItem::m_textName)
        .field("m_textCount", &UIRewardLayoutGroupItem::m_textCount);

constexpr int kTextGold = 2005;
constexpr int kTextNoAds = 9006;
// The enum value doubles as the row id in the Ticket table.
constexpr int kSummonTicketId = static_cast<int>(eTicket::SummonTicket);
}  // namespace

void UIRewardLayoutGroupItem::awake() {
    Corvex::Console::check(!m_imgIcon.empty(), "UIRewardLayoutGroupItem m_imgIcon is null");
    Corvex::Console::check(!m_textName.empty(), "UIRewardLayoutGroupItem m_textName is null");
    Corvex::Console::check(!m_textCount.empty(), "UIRewardLayoutGroupItem m_textCount is null");
}

// Each widget is tested on its own, so one unset reference does not stop the other two from being
// written.
void UIRewardLayoutGroupItem::show(const std::string& sprite, const std::string& name, const std::string& count) {
    if (Engine::Image* icon = m_imgIcon.get()) icon->setSprite(sprite);
    if (Engine::Text* text = m_textName.get()) text->setText(name);
    if (Engine::Text* text = m_textCount.get()) text->setText(count);
}

void UIRewardLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UIRewardLayoutGroupItemCreateData*>(createData);
    // Missing create data gives id 0, which goes through the same lookup and error path as any
    // other id.
    m_rewardId = data ? data->rewardId : 0;
    const auto* reward = UserTimeSupport::findRow<RewardTable>(eTable::Reward, m_rewardId);
    if (!reward) {
        Corvex::Console::error("UIRewardLayoutGroupItem: no Reward row {0}", m_rewardId);
        // show has not run yet, so the widgets keep what they held before; the requested id stays
        // in m_rewardId.
        return;
    }
    switch (reward->rewardType) {
        case eRewardType::OptionItem: {
            const auto* item = UserTimeSupport::findRow<OptionItemTable>(eTable::OptionItem, reward->optionItemId);
            if (!item) {
                Corvex::Console::error("UIRewardLayoutGroupItem: no OptionItem row {0}", reward->optionItemId);
                return;
            }
            // Icon and name belong to the item, the amount to the reward: a maxCount of 5 reads
            // "x5".
            show(item->spriteName, StringHelper::get(item->nameId), "x" + std::to_string(reward->maxCount));
            break;
        }
        case eRewardType::Gold:
            // The amount appears twice, in the name directly followed by the gold text, and alone
            // as the count. Any space between number and word has to come from the string table.
            show(reward->spriteName, ExtensionHelper::intComma(reward->maxCount) + StringHelper::get(kTextGold),
                 ExtensionHelper::intComma(reward->maxCount));
            break;
        // The package grants these too, so its list names them rather than leaving a blank row.
        case eRewardType::NoAds:
            // There is no amount to show, so the count is set to an empty text.
            show(reward->spriteName, StringHelper::get(kTextNoAds), "");
            break;
        case eRewardType::SummonTicket: {
            const auto* ticket = UserTimeSupport::findRow<TicketTable>(eTable::Ticket, kSummonTicketId);
            // A missing ticket row only blanks the name, without an error line; icon and count
            // come from the reward and still appear.
            show(reward->spriteName, ticket ? StringHelper::get(ticket->nameId) : std::string(),
                 "x" + std::to_string(reward->maxCount));
            break;
        }
        // Other reward types never reach show, so a new type needs its own case before its row
        // displays anything.
        default:
            break;
    }
}
