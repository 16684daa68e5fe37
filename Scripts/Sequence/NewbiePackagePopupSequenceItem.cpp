#include "Scripts/Sequence/NewbiePackagePopupSequenceItem.h"

#include "Scripts/Analytics/RemoteKeys.h"
#include "Scripts/Services/GameRemoteConfig.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserMap.h"

bool NewbiePackagePopupSequenceItem::canShow() {
    // Off when the remote service gave no value.
    if (!GameRemoteConfig::getBool(RemoteKeys::NewbiePackage, false)) return false;
    const User& user = User::instance();
    const UserInfo& info = user.userInfo();
    if (!info.isShowedNewbiePackage() && user.userMap().isAcquired(kSecondMapId)) return false;
    return !info.isGetNewbiePackage() && !info.isShowedOneShotNewbiePackage();
}

void NewbiePackagePopupSequenceItem::begin() {
    GameUIManager* ui = windows();
    if (!ui || !canShow()) return;
    UIGameWindowCreateData data;
    ui->openNewbiePackageWindow(data);
    if (!ui->isOpenedByPath(eWindow::NewbiePackageWindow)) return;
    // What the package window marks when it opens: shown in this run, and shown at all (saved).
    UserInfo& info = User::instance().userInfo();
    info.setIsShowedOneShotNewbiePackage(true);
    info.setIsShowedNewbiePackage(true);
}
