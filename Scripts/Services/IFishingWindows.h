#pragma once
// The windows a fishing controller opens around a cast: the toasts, the catch bag, the rescue offers after a
// lost fish, the move-more offer and the catch results. The game's window manager implements it and installs
// it in the registry while it is the manager; without it nothing opens.
#include <functional>
#include <string>

class IFishingWindows {
public:
    virtual ~IFishingWindows() = default;
    virtual void openToastWindow(const std::string& desc, std::function<void()> closeCallback, float closeDelay,
                                 bool useBlockTouchToClose) = 0;
    virtual void openCarryWindow() = 0;
    virtual void openMoveAdsWindow() = 0;
    virtual void openNewUserPackageWindow(float openDelay) = 0;
    virtual void openRodUpgradeWindow() = 0;
    virtual void openRodBuffWindow() = 0;
    // The catch-result window of the single game and the match's catch popup, for a Fish table row.
    virtual void openSuccessWindow(int fishId) = 0;
    virtual void openPVPSuccessWindow(int fishId) = 0;
    // Windows open now.
    virtual int windowCount() const = 0;
};
