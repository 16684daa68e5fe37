/*
 * Takes one completed fish from the summon queue and announces it with a toast, a sound and a
 * marker refresh.
 */
#include "Scripts/Sequence/SummonablePopupSequenceItem.h"

#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Sequence/PopupSupport.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserSummon.h"

void SummonablePopupSequenceItem::begin() {
    GameUIManager* ui = windows();
    // Checked before the dequeue, so that without a window manager no fish is taken and lost
    // unannounced.
    if (!ui) return;
    const int fishId = User::instance().userSummon().dequeueCompleteFish();
    if (fishId <= 0) return;
    const FishRow* fish = PopupSupport::row<FishTable>(eTable::Fish, fishId);
    // A missing table row still gives a toast, with an empty name, because the fish has already
    // left the queue.
    const std::string name = fish ? StringHelper::get(fish->nameId) : std::string();
    ui->openToastWindow(StringHelper::get(kToastString, {name}), nullptr, 1.0f, true);
    PopupSupport::playPopupSound();
    PopupSupport::refreshAllMarkers();
}
