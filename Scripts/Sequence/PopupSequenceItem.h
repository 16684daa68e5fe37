#pragma once
// Base of the session popup steps: a step that has opened (or not opened) its popup ends in the first frame
// in which no window is open, so the chain shows one popup at a time.
#include "Corvex/Sequence/SequenceItem.h"

class GameUIManager;

class PopupSequenceItem : public Corvex::SequenceItem {
public:
    void update() override;

protected:
    // The window manager when one exists; popups are skipped without one.
    static GameUIManager* windows();
    static bool isAnyWindowOpen();
    // No loading screen and no tutorial step is running.
    static bool isFlowFree();
};
