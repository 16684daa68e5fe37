#pragma once
// The UI root of a scene, with an optional full-screen blocker laid over everything else.
#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"

namespace Corvex {

class UIScene : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    virtual void initialize() {}
    // What the back key does on this scene.
    virtual void back() {}
    // Shows the blocker in black at `alpha` in front of every other child, or hides it (its colour stays).
    virtual void setActiveBlock(bool active, float alpha);

    // Set by the template; may be empty.
    Engine::Ref<Engine::Image> m_block;

protected:
    void Dispose(bool) override {}
};

}  // namespace Corvex
