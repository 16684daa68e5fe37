/*
 * Opens the more-games window from begin after a row of early returns; each of them leaves the
 * step without a popup, and the inherited update then ends it.
 */
#include "Scripts/Sequence/MoreGamePopupSequenceItem.h"

#include "Corvex/Helper/SystemHelper.h"
#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Window/UIMoreGameWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"

void MoreGamePopupSequenceItem::begin() {
    UserInfo& info = User::instance().userInfo();
    const std::string trigger = info.moregameOpenTriggerTime().value_or(std::string());
    // Worked out afresh at each begin: the window is allowed once no seconds remain until the
    // stored time, so the false set further down holds only until the next begin.
    info.setCanOpenMoreGameWindow(!(TimeHelper::getRemainSecondFromNow(trigger) > 0.0f));

    if (!Corvex::SystemHelper::isInternetReachable() && info.isNoAds()) return;
    if (!info.canOpenMoreGameWindow()) return;
    // The count must be equal, not at least: at 9 or 11 catches nothing opens, so a run whose
    // chain does not begin this step while the count stands at 10 gets no window.
    if (!GameManager::initialized() || GameManager::instance()->fishingSuccessCount != kFishingSuccessCount) return;
    GameUIManager* ui = windows();
    if (!ui) return;

    // Opened at 15:00 on the 3rd, the next chance comes at 00:00 on the 4th.
    const Engine::DateTime nextDay = Engine::TrustedClock::now().date().addDays(1);
    // Stored before the window is asked for, so the day is used up even if the opener shows
    // nothing.
    info.setMoregameOpenTriggerTime(Engine::DateTimeText::toInvariant(nextDay));
    info.setCanOpenMoreGameWindow(false);
    UIMoreGameWindowCreateData data;
    data.isShowQuitButton = false;
    ui->openMoreGameWindow(data);
}
