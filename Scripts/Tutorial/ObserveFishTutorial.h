#pragma once
// Let the boat come to rest, then watch the tour of the map; the tour window's close completes the step.
// Outside the single game it never completes by itself.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Tutorial/Tutorial.h"

namespace Engine {
class Object;
}

class ObserveFishTutorial : public Tutorial {
public:
    // The boat counts as at rest from this acceleration down.
    static constexpr float kRestAcceleration = 0.35f;

    void awake() override;
    void begin() override;

    Engine::Ref<Engine::Object> m_observePath;

private:
    static Engine::Routine coObserve(Engine::Ref<ObserveFishTutorial> self);
    void onTourClosed();
};
