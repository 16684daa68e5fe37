#pragma once
// Wait for the mating of mating slot 1 to finish, with the target framed under a dim overlay.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Tutorial/Tutorial.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

class MateWaitTutorial : public Tutorial {
public:
    static constexpr int kMatingSlot = 1;

    void initialize(const TutorialCreateData& createData) override;
    void begin() override;

    Engine::Ref<Engine::RectTransform> m_seperate;
    Engine::Ref<Engine::CanvasGroup> m_cvOverlay;
    Engine::Ref<Engine::RectTransform> m_focusTarget;

private:
    static Engine::Routine coWait(Engine::Ref<MateWaitTutorial> self);
};
