#pragma once
// Offers the newbie package while its remote switch is on, the package was not received, the offer was not
// shown in this run, and it was shown before or map 2 is still locked.
#include "Scripts/Sequence/PopupSequenceItem.h"

class NewbiePackagePopupSequenceItem : public PopupSequenceItem {
public:
    static constexpr int kSecondMapId = 2;

    void begin() override;
    static bool canShow();
};
