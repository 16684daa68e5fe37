#pragma once
// Time and table reads the player modules share: "now" of the tamper-resistant clock, invariant date-time
// texts, the daily boundary at a number of minutes after midnight, Common values and quiet row lookups.
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Time/DateTime.h"
#include "Scripts/Table/eTable.h"
#include "Scripts/User/UserModuleSupport.h"

namespace UserTimeSupport {

Engine::DateTime now();
std::string toText(Engine::DateTime value);
std::string nowText();
// None for an empty or unreadable text.
std::optional<Engine::DateTime> parse(std::string_view text);
// Today's midnight plus `minutes` when that is not before now, else tomorrow's.
Engine::DateTime nextBoundary(int minutes);

// 0 (after an error line) when the tables are not loaded or the value is missing.
int commonInt(eCommon id);

// The row, or none without an error line when the id has no row or the table is not loaded.
template <class Table>
const typename Table::Row* findRow(eTable key, int id) {
    const auto* table = UserModuleSupport::table<Table>(key);
    if (!table || !table->existRow(id)) return nullptr;
    return table->getRow(id);
}

}  // namespace UserTimeSupport
