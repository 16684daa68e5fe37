/*
 * Opens the event window in a Single game with the remote switch on, unless UserInfo already has
 * it marked as shown.
 */
#include "Scripts/Sequence/HatcheryEventSequenceItem.h"

#include "Scripts/Analytics/RemoteKeys.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Services/GameRemoteConfig.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"

void HatcheryEventSequenceItem::begin() {
    GameUIManager* ui = windows();
    if (!ui) return;
    // Off when the remote service gave no value.
    if (!GameRemoteConfig::getBool(RemoteKeys::HatcheryEvent, false)) return;
    if (!GameManager::initialized() || GameManager::instance()->gameType() != eGameType::Single) return;
    UserInfo& info = User::instance().userInfo();
    if (info.isShowedHatcheryEvent()) return;
    // Set after all the checks, so a begin that returns early leaves the event to be shown later.
    info.setIsShowedHatcheryEvent(true);
    ui->openHatcheryEventWindow(0.0f);
}
