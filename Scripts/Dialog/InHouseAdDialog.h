#pragma once
// The in-house ad panel: it promotes the maker's other game. Install opens its store page and grants the
// reward costume at once; close (or coming back from the store page) plays the granted or denied
// conversation.
#include <string>

#include "Scripts/Dialog/Dialog.h"

class InHouseAdFishRow;

class InHouseAdDialog : public Dialog {
public:
    static constexpr const char* kStoreLink = "market://details?id=";

    void onApplicationPause(bool paused) override;
    // Bound to the install and close buttons.
    void onClickLink();
    void onClose();

    bool isClick() const { return m_isClick; }
    // The other game's package id (a setting of the panel's template).
    std::string m_packageId;

    // The InHouseAdFish row of the single game's current catch; none outside the single game.
    static const InHouseAdFishRow* currentRow();

private:
    bool m_isClick = false;
};
