#pragma once
// Move the boat to the right: the arrow guides follow the boat until it has gone 2 units, then the touch
// panel is reset and the move limit recomputed. Outside the single game it never completes by itself.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Tutorial/Tutorial.h"

namespace Engine {
class Object;
}

class MoveTutorial : public Tutorial {
public:
    static constexpr float kCompleteX = 2.0f;

    void awake() override;
    void begin() override;

    Engine::Ref<Engine::Object> m_objLeft;
    Engine::Ref<Engine::Object> m_objRight;

private:
    static Engine::Routine coMove(Engine::Ref<MoveTutorial> self);
};
