#pragma once
// Free item rewards (coupons, update gifts, one-item gifts): an item id and a count of the Item table, granted
// by the item's type. Gold adds gold, an option item adds to the bag, a ticket adds tickets; other types give
// nothing.
#include "Scripts/Table/CollectionTables.h"

namespace RewardItemHelper {

// The Item row, or none (with an error line) when the id is unknown or the tables are not loaded.
const ItemRow* findItem(int itemId);
// Grants the reward and gives the row it granted by; none when the id is unknown (nothing granted).
const ItemRow* acquireItem(int itemId, int count);

}  // namespace RewardItemHelper
