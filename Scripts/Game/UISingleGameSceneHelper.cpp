/*
 * Asks GameManager for the current HUD as ISingleGameRadarUI on every call, so no pointer is kept
 * that could outlive the HUD.
 */
#include "Scripts/Game/UISingleGameSceneHelper.h"

#include "Scripts/Game/GameManager.h"

UISingleGameSceneHelper::eRadarState UISingleGameSceneHelper::getRadarState() {
    ISingleGameRadarUI* ui = nullptr;
    if (!GameManager::instance()->tryGetCurrentUI(ui)) return eRadarState::None;
    return ui->getRadarState();
}

void UISingleGameSceneHelper::setActiveRadarTime(bool active) {
    ISingleGameRadarUI* ui = nullptr;
    if (GameManager::instance()->tryGetCurrentUI(ui)) ui->setActiveRadarTime(active);
}
