/*
 * Ends a popup step by polling the window count in update, and gives the derived steps a window
 * manager pointer they must check for null.
 */
#include "Scripts/Sequence/PopupSequenceItem.h"

#include "Scripts/Services/IFishingFlow.h"
#include "Scripts/UI/GameUIManager.h"

void PopupSequenceItem::update() {
    if (!isAnyWindowOpen()) changeStep();
}

GameUIManager* PopupSequenceItem::windows() { return GameUIManager::initialized() ? GameUIManager::instance() : nullptr; }

// Without a window manager the answer is false, so update ends the step at once instead of holding
// up the chain.
bool PopupSequenceItem::isAnyWindowOpen() {
    GameUIManager* ui = windows();
    return ui && ui->windowCount() > 0;
}

bool PopupSequenceItem::isFlowFree() { return !FishingFlow::loadingShown() && !FishingFlow::tutorialRunning(); }
