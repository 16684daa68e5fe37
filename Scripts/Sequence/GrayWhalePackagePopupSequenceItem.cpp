/*
 * Opens the offer window from begin when canShow agrees, and remembers in the item itself that it
 * was shown.
 */
#include "Scripts/Sequence/GrayWhalePackagePopupSequenceItem.h"

#include "Scripts/Analytics/RemoteKeys.h"
#include "Scripts/Services/GameRemoteConfig.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"

bool GrayWhalePackagePopupSequenceItem::canShow() const {
    // Off when the remote service gave no value.
    if (!GameRemoteConfig::getBool(RemoteKeys::GraywhalePackage, false)) return false;
    return !m_isShowedThisRun && !User::instance().userInfo().isGetGraywhalePackage();
}

void GrayWhalePackagePopupSequenceItem::begin() {
    GameUIManager* ui = windows();
    if (!ui || !canShow()) return;
    ui->openGraywhalePackageWindow(0.0f);
    // Marked only when the window is really open, so an opening that failed leaves the offer for
    // the next begin.
    if (ui->isOpenedByPath(eWindow::GraywhalePackageWindow)) m_isShowedThisRun = true;
}
