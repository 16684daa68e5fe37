/*
 * Announces the current map with a toast and links the tour window to it through callbacks; the
 * map is marked as entered only from the tour's own callback.
 */
#include "Scripts/Sequence/ObserveMapPopupSequenceItem.h"

#include "Scripts/Game/GameManager.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Sequence/PopupSupport.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserMap.h"

namespace {
// Runs from the toast's callback, after begin has returned, so the window manager is looked up
// again and only the map id is carried over, by value.
void openTour(int mapId) {
    if (!GameUIManager::initialized()) return;
    GameUIManager::instance()->openObserveMapWindow([mapId] { User::instance().userMap().entry(mapId); });
}
}  // namespace

void ObserveMapPopupSequenceItem::begin() {
    GameUIManager* ui = windows();
    if (!ui || !GameManager::initialized() || GameManager::instance()->gameType() != eGameType::Single) return;
    const UserMap& maps = User::instance().userMap();
    const int mapId = maps.curMapId();
    // If the toast or the tour never reaches its callback, the map stays unentered and passes this
    // check again at a later begin.
    if (!maps.isAcquired(mapId) || maps.isEntry(mapId)) return;
    const MapRow* row = PopupSupport::row<MapTable>(eTable::Map, mapId);
    if (!row) return;
    ui->openToastWindow(StringHelper::get(kToastString, {StringHelper::get(row->mapNameId)}), [mapId] { openTour(mapId); },
                        kToastCloseDelay, true);
}
