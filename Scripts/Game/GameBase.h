#pragma once
// Base of the game modes that run inside a game scene (the single game, the match). A mode owns its UI root,
// set on its scene object; GameManager makes it current with setGame, which calls initialize.
#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Services/eGameType.h"

class UIGameBase;

class GameBase : public Corvex::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    // Stores the type, then initialises the UI root (when one is set).
    virtual void initialize(eGameType gameType);

    eGameType gameType() const { return m_gameType; }
    // None when the UI root is not set or is gone.
    UIGameBase* ui() const;
    void setUI(UIGameBase* ui);

protected:
    Engine::Ref<UIGameBase> m_ui;

private:
    eGameType m_gameType = eGameType::None;
};
