/*
 * Polls three conditions on each update and calls changeStep only when all of them hold.
 */
#include "Scripts/Sequence/CheckFirstPopupSequenceItem.h"

#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"

void CheckFirstPopupSequenceItem::update() {
    if (!isFlowFree()) return;
    if (!User::instance().userTutorial().isCompleted(kMainTutorialStep)) return;
    if (isAnyWindowOpen()) return;
    changeStep();
}
