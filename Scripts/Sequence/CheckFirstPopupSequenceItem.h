#pragma once
// First step of the idle chain: holds the chain back while a tutorial, a loading screen or a window from the
// moment of arrival is still on screen.
#include "Scripts/Sequence/PopupSequenceItem.h"

class CheckFirstPopupSequenceItem : public PopupSequenceItem {
public:
    static constexpr int kMainTutorialStep = 300;

    void update() override;
};
