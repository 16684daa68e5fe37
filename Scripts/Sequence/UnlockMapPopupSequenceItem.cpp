/*
 * Walks the map table, acquires each map whose condition is met and announces it in the same pass.
 */
#include "Scripts/Sequence/UnlockMapPopupSequenceItem.h"

#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Sequence/PopupSupport.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCatalog.h"
#include "Scripts/User/UserMap.h"

void UnlockMapPopupSequenceItem::begin() {
    const auto* maps = UserModuleSupport::table<MapTable>(eTable::Map);
    if (!maps) return;
    User& user = User::instance();
    for (const MapRow& row : maps->rows()) {
        // Skipping acquired maps makes begin repeatable: a map is announced only in the pass that
        // acquires it.
        if (!row.active || user.userMap().isAcquired(row.id)) continue;
        if (!user.userCatalog().containFish(row.openConditionFishId)) continue;
        // Acquired before the refresh, so that the markers check themselves against the new state.
        user.userMap().acquire(row.id);
        PopupSupport::refreshAllMarkers();
        // Only the toast depends on the window manager; the map is acquired and the sound
        // requested without one too.
        if (GameUIManager* ui = windows())
            ui->openImageToastWindow(StringHelper::get(kToastString, {StringHelper::get(row.mapNameId)}), row.iconMiniName,
                                     nullptr, kToastCloseDelay);
        PopupSupport::playPopupSound();
    }
}
