/*
 * Builds the text of the toast shown after a package is taken. describe walks the package's
 * rewards, asks rewardName for each name and puts it into the "acquired" sentence; initialize
 * writes the result into the description text inherited from the plain toast. It reads tables only
 * and grants nothing.
 */
#include "Scripts/UI/Window/UIPackageToastWindow/UIPackageToastWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
const Engine::TemplateFields<UIPackageToastWindow> kTemplateFields =
    Engine::TemplateFields<UIPackageToastWindow>("UIPackageToastWindow").base<UIToastWindow>();

constexpr int kTextAcquired = 2113;
constexpr int kTextGold = 2005;
constexpr int kTextNoAds = 9006;

// What one reward's line names; empty for a reward the toast does not list.
std::string rewardName(const RewardRow& reward) {
    // An empty result is the sign for describe to leave the line out; a missing item or ticket row
    // gives it too.
    switch (reward.rewardType) {
        case eRewardType::NoAds:
            return StringHelper::get(kTextNoAds);
        case eRewardType::OptionItem: {
            const auto* item = UserTimeSupport::findRow<OptionItemTable>(eTable::OptionItem, reward.optionItemId);
            return item ? StringHelper::get(item->nameId) : std::string();
        }
        // Plain digits here, unlike the list's grouped count.
        case eRewardType::Gold:
            // The number and the gold text are joined without a space, so any gap must come from
            // the string itself. A maxCount of 5000 begins the line's name with "5000".
            return std::to_string(reward.maxCount) + StringHelper::get(kTextGold);
        case eRewardType::SummonTicket: {
            const auto* ticket =
                UserTimeSupport::findRow<TicketTable>(eTable::Ticket, static_cast<int>(eTicket::SummonTicket));
            return ticket ? StringHelper::get(ticket->nameId) + " x" + std::to_string(reward.maxCount) : std::string();
        }
        // A package inside the package ends here, so its contents are not listed even though they
        // are granted.
        default:
            return {};
    }
}
}  // namespace

std::string UIPackageToastWindow::describe(int rewardPackageId) {
    const auto* package = UserTimeSupport::findRow<RewardPackageTable>(eTable::RewardPackage, rewardPackageId);
    if (!package) {
        Corvex::Console::error("UIPackageToastWindow: no RewardPackage row {0}", rewardPackageId);
        return {};
    }
    std::string text;
    for (int rewardId : package->getPackageEnumerator()) {
        const auto* reward = UserTimeSupport::findRow<RewardTable>(eTable::Reward, rewardId);
        // Skipped without an error line; the remaining rewards are still listed.
        if (!reward) continue;
        const std::string name = rewardName(*reward);
        if (name.empty()) continue;
        // The line break follows every entry, the last one included.
        text += StringHelper::get(kTextAcquired, {name}) + "\n";
    }
    return text;
}

void UIPackageToastWindow::initialize(Corvex::UIWindowCreateData& createData) {
    // The base runs first, so the text written below replaces whatever description it set. The
    // early return leaves that one in place.
    UIToastWindow::initialize(createData);
    auto* data = dynamic_cast<UIPackageToastWindowCreateData*>(&createData);
    if (!data) {
        Corvex::Console::error("UIPackageToastWindow opened without its create data");
        return;
    }
    if (Engine::Text* text = m_desc.get()) TextExtension::setText(*text, describe(data->rewardPackageId));
}
