#pragma once
// Keeps two ornaments at the two ends of a text as its width changes.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

class UITextSideAttacher : public Engine::Component {
public:
    void awake() override;
    void onDestroy() override;
    void run();

    // Set by the template.
    Engine::Ref<Engine::RectTransform> m_left;
    Engine::Ref<Engine::RectTransform> m_right;
    float m_spacing = 0.0f;

private:
    Engine::Ref<Engine::Text> m_text;
    float m_prevPreferrdWidth = 0.0f;
    int m_listener = -1;
};
