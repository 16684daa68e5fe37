#include "Scripts/Sequence/LoginBaitPopupSequenceItem.h"

#include "Corvex/Sequence/SequenceManager.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/UISingleGame.h"
#include "Scripts/UI/UISingleGame/UISingleGameInfo.h"
#include "Engine/Core/Object.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserContinuousLoginBait.h"

void LoginBaitPopupSequenceItem::begin() {
    if (User::instance().userContinuousLoginBait().isGetReward()) {
        changeStep();
        return;
    }
    Corvex::SequenceManager::instance()->startRoutine(coFillLoginGauge(this, m_life.watch(), ++m_run));
}

Engine::Routine LoginBaitPopupSequenceItem::coFillLoginGauge(LoginBaitPopupSequenceItem* item,
                                                             std::shared_ptr<const bool> alive, int run) {
    while (isAnyWindowOpen()) {
        co_await Engine::nextFrame();
        if (!*alive) co_return;
    }
    if (!*alive || item->m_run != run) co_return;
    item->fillLoginGauge();
}

void LoginBaitPopupSequenceItem::fillLoginGauge() {
    UISingleGame* hud = nullptr;
    if (GameManager::initialized() && GameManager::instance()->tryGetCurrentUI(hud)) {
        // The info panel sits in the HUD's top panel, which may be hidden while a window is open.
        if (auto* info = hud->object()->getComponentInChildren<UISingleGameInfo>(true)) info->fillLoginGauge([](bool) {});
    }
    // The step goes on without waiting for the gauge's animation.
    m_isFillDone = true;
    changeStep();
}
