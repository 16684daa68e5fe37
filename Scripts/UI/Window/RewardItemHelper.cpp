/*
 * Grants an item reward by looking up its row and passing the count to the part of the user data
 * that fits its itemType. Options and tickets are booked under the row's tableIdByType, not under
 * itemId.
 */
#include "Scripts/UI/Window/RewardItemHelper.h"

#include "Corvex/Debug/Console.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserTicket.h"

namespace RewardItemHelper {

const ItemRow* findItem(int itemId) {
    const ItemRow* row = HudSupport::row<ItemTable>(eTable::Item, itemId);
    if (!row) Corvex::Console::error("RewardItemHelper: no Item row {0}", itemId);
    return row;
}

const ItemRow* acquireItem(int itemId, int count) {
    const ItemRow* row = findItem(itemId);
    if (!row) return nullptr;
    User& user = User::instance();
    switch (row->itemType) {
        case eItemType::Gold:
            user.userCurrency().increaseGold(count);
            break;
        case eItemType::OptionItem:
            user.userOptionItem().acquire(row->tableIdByType, count);
            break;
        case eItemType::Ticket:
            user.userTicket().acquireTicket(row->tableIdByType, count);
            break;
        // Nothing is granted here, yet the row is still returned, so a non-null result does not
        // prove a grant.
        default:
            break;
    }
    return row;
}

}  // namespace RewardItemHelper
