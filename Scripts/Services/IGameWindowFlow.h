#pragma once
// What the window manager (GameUIManager) asks of the parts around it.
//  - IBackKeyHold: a part that keeps the back key from the windows while it shows (the loading screen, a
//    running tutorial step). Each such part installs its own; the back key is held while any installed one
//    holds it, and goes to the windows while none is installed.
//  - IGameWindowPlatform: the platform answers (the warning vibration, the single game's rewards-platform
//    bridge); an answer the installed one does not override, and every answer while none is installed, does
//    nothing.
#include "Corvex/Pattern/ServiceSlot.h"
#include "Scripts/Services/GameServices.h"

class IBackKeyHold {
public:
    virtual ~IBackKeyHold() = default;
    virtual bool holdsBackKey() const = 0;
};

class IGameWindowPlatform {
public:
    virtual ~IGameWindowPlatform() = default;
    virtual void triggerWarningHaptic() {}       // VibrationManager.triggerWarning
    virtual void initializeRewardsPlatform() {}  // the single game's rewards-platform bridge
};

namespace GameWindowFlow {
inline bool backKeyHeld() {
    return ServiceSlot<IBackKeyHold>::anyOf([](const IBackKeyHold* hold) { return hold->holdsBackKey(); });
}
inline void triggerWarningHaptic() {
    if (IGameWindowPlatform* p = GameServices::gameWindowPlatform()) p->triggerWarningHaptic();
}
inline void initializeRewardsPlatform() {
    if (IGameWindowPlatform* p = GameServices::gameWindowPlatform()) p->initializeRewardsPlatform();
}
}  // namespace GameWindowFlow
