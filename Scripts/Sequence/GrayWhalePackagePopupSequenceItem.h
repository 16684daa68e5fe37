#pragma once
// Offers the gray whale package while its remote switch is on and the package was not taken, once a run: the
// chain plays each time the boat comes to rest, and an offer turned down waits for the next run.
#include "Scripts/Sequence/PopupSequenceItem.h"

class GrayWhalePackagePopupSequenceItem : public PopupSequenceItem {
public:
    void begin() override;
    bool canShow() const;

private:
    bool m_isShowedThisRun = false;
};
