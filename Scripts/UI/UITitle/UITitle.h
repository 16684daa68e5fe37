#pragma once
// A title banner that hides itself when its animation ends. The animation is layout data: its length, in
// game time from the moment the banner shows (0: the banner stays until hidden).
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

class UITitle : public Engine::Component {
public:
    void onEnable() override;
    void onDisable() override;
    void onAnimationEndEvent();

    // Set by the template.
    float m_animationTime = 0.0f;

private:
    static Engine::Routine coAnimation(Engine::Ref<UITitle> self, float seconds);
    Engine::RoutineHandle m_routine;
};
