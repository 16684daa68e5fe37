#pragma once
// A stopped reeling scene with an OK button: OK, or 5 s of real time, whichever comes first, lets time run
// again and completes the step.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Tutorial/Tutorial.h"

namespace Engine {
class Button;
class Object;
}  // namespace Engine

class ReelingTutorial : public Tutorial {
public:
    static constexpr float kAutoCloseTime = 5.0f;

    void awake() override;
    void initialize(const TutorialCreateData& createData) override;
    void begin() override;
    void onClick();

    Engine::Ref<Engine::Button> m_btnOk;
    Engine::Ref<Engine::Object> m_objAnimation;

private:
    static Engine::Routine coAutoClose(Engine::Ref<ReelingTutorial> self);
    bool m_isClicked = false;
};
