/*
 * Leaves the whole decision to the window manager's opener; without a manager nothing opens.
 */
#include "Scripts/Sequence/ReservePopupSequenceItem.h"

#include "Scripts/UI/GameUIManager.h"

void ReservePopupSequenceItem::begin() {
    if (GameUIManager* ui = windows()) ui->openDailyReserveWindow();
}
