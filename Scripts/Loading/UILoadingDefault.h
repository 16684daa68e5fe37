#pragma once
// The small busy indicator windows show while they wait: fades in over 0.3 s (unscaled), gone at once.
#include "Corvex/UI/Loading/UILoading.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class CanvasGroup;
}

class UILoadingDefault : public Corvex::UILoading {
public:
    static constexpr float kShowTime = 0.3f;

    void awake() override;

    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;

protected:
    Engine::Routine coShow() override;
    Engine::Routine coHide() override;
};
