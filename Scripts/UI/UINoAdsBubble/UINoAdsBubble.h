#pragma once
// The bubble that offers the no-ads purchase next to the shop.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"

class UINoAdsBubble : public Engine::Component {
public:
    static constexpr int kNoAdsTutorial = 501;

    void awake() override;
    void setActive(bool active);
    void onClick();
    bool isShown() const { return m_canvasGroup && m_canvasGroup->alpha() >= 1.0f; }

    // Set by the template.
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::Ref<Engine::Image> m_imgIcon;

private:
    void show(bool shown);
};
