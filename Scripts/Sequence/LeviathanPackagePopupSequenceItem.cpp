/*
 * Offers the package window when its remote switch is on, the player has not received the package
 * and the offer has not been shown in this run.
 */
#include "Scripts/Sequence/LeviathanPackagePopupSequenceItem.h"

#include "Scripts/Analytics/RemoteKeys.h"
#include "Scripts/Services/GameRemoteConfig.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"

bool LeviathanPackagePopupSequenceItem::canShow() const {
    // Off when the remote service gave no value.
    if (!GameRemoteConfig::getBool(RemoteKeys::LeviathanPackage, false)) return false;
    return !m_isShowedThisRun && !User::instance().userInfo().isGetLeviathanPackage();
}

void LeviathanPackagePopupSequenceItem::begin() {
    GameUIManager* ui = windows();
    if (!ui || !canShow()) return;
    ui->openLeviathanPackageWindow(0.0f);
    // The offer counts as shown only once the window is really open, so an opener that showed
    // nothing leaves it for a later begin.
    if (ui->isOpenedByPath(eWindow::LeviathanPackageWindow)) m_isShowedThisRun = true;
}
