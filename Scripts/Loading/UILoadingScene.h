#pragma once
// The full-screen loading screen of a scene change: it fades in over 0.5 s (unscaled), stays while the
// scene switches behind it, and fades out over 0.5 s.
#include "Corvex/UI/Loading/UILoading.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

class UILoadingScene : public Corvex::UILoading {
public:
    static constexpr float kFadeTime = 0.5f;

    void awake() override;
    void start(const std::string& name, const Corvex::UILoadingCreateData& createData) override;

    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_imageCanvasGroup;
    Engine::Ref<Engine::Text> m_textDesc;

protected:
    void setProgress(int, float) override {}
    Engine::Routine coShow() override;
    Engine::Routine coHide() override;
};
