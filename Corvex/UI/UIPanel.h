#pragma once
// Base of every panel: a part of a screen with its own initialise and refresh, and a fade that shows or hides
// it. The panel applies no alpha itself; the fade's callback does.
#include <functional>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Routine.h"

namespace Corvex {

class UIPanel : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;
    using FadeCallback = std::function<void(float alpha, bool isDone)>;

    virtual void initialize() {}
    virtual void refresh() {}

    bool isFading() const { return m_coFadeInOutActive.running(); }

protected:
    // Showing: the object goes active and the alpha rises from currentAlpha to 1. Hiding: it falls to 0, then
    // the object goes inactive. A running fade is stopped first.
    void setFadeInOutActive(bool isActive, float currentAlpha, float fadeInOutSpeed, FadeCallback callback);

    Engine::RoutineHandle m_coFadeInOutActive;

private:
    Engine::Routine coFadeInOutActive(bool isActive, float currentAlpha, float fadeInOutSpeed, FadeCallback callback);
};

}  // namespace Corvex
