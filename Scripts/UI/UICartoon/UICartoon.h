#pragma once
// The opening comic: plays as one animation, taps jump to the next page, and skip (or Escape) ends it.
#include <optional>

#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Signal.h"
#include "Engine/Render/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

class UICartoon : public Corvex::UIPanel {
public:
    static constexpr int kComicSound = 10002;
    static constexpr const char* kPlayState = "Play";

    void awake() override;
    void showSkipButton(float delay);
    void onSkip();
    void onPageSkip();
    // The page start a tap at t seconds jumps to; none below 2.5 s and between pages.
    static std::optional<float> pageJumpTarget(float t);

    Engine::Signal<>& onDone() { return m_onDone; }
    bool isShowingSkipButton() const { return m_isShowingSkipButton; }

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgPanel;
    Engine::Ref<Engine::Button> m_btnSkip;
    Engine::Ref<Engine::Object> m_objCutContent;
    Engine::Ref<Engine::RectTransform> m_rectTopBlock;
    Engine::Ref<Engine::RectTransform> m_rectBottomBlock;
    Engine::Ref<Engine::Animator> m_animator;

private:
    static Engine::Routine coWatchKey(Engine::Ref<UICartoon> self);

    bool m_isShowingSkipButton = false;
    bool m_skipping = false;
    Engine::Signal<> m_onDone;
};
