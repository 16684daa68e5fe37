#pragma once
// Base of the UI root a game mode owns (the HUD of the single game, of a match).
#include "Corvex/Component/DisposableBehaviour.h"

class UIGameBase : public Corvex::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;
    // Called by the game mode's initialize; nothing in the base.
    virtual void initialize();
};
