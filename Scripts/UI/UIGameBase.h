#pragma once
// Base of the UI root a game mode owns (the HUD of the single game, of a match). It sits with the screens, so
// that a screen can hold the controllers (which keep their game's UI root) without reaching up into the flow.
#include "Corvex/Component/DisposableBehaviour.h"

class UIGameBase : public Corvex::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;
    // Called by the game mode's initialize; nothing in the base.
    virtual void initialize();
};
