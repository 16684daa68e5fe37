#pragma once
// Small things the popup steps share: table rows that may be missing (an error line, then none), the popup
// sound and the marker refresh that follow a toast.
#include "Scripts/Table/eTable.h"
#include "Scripts/User/UserModuleSupport.h"

namespace PopupSupport {

constexpr int kPopupSound = 11011;

template <class Table>
const typename Table::Row* row(eTable key, int id) {
    const auto* table = UserModuleSupport::table<Table>(key);
    return table ? table->getRow(id) : nullptr;
}

void playPopupSound();
// Every notification marker checks itself again.
void refreshAllMarkers();

}  // namespace PopupSupport
