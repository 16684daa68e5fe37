/*
 * Opens a toast and gives it the trip to the normal map as its callback, so the map is looked up
 * when the callback runs.
 */
#include "Scripts/Sequence/EventMapEndPopupSequenceItem.h"

#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Sequence/PopupSupport.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserMap.h"

namespace {
void travelToNormalMap() {
    const int mapId = EventMapEndPopupSequenceItem::returnMapId();
    // An id of 0 means that no row was found, and then no load is started.
    if (mapId <= 0) return;
    LoadingHelper::loadSceneLoadMap(eMapType::Normal, mapId, true, false);
}
}  // namespace

int EventMapEndPopupSequenceItem::returnMapId() {
    const int current = User::instance().userMap().curMapId();
    const MapRow* row = PopupSupport::row<MapTable>(eTable::Map, current > 0 ? current : 1);
    return row ? row->id : 0;
}

void EventMapEndPopupSequenceItem::begin() {
    if (GameUIManager* ui = windows())
        ui->openToastWindow(StringHelper::get(kToastString), travelToNormalMap, kToastCloseDelay, true);
}
