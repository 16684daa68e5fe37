#pragma once
// A window that shows a line of text and closes itself once its countdown (unscaled time) has run out.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class UIToastWindow : public UIGameWindow {
public:
    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onDoneOpenEvent() override;
    void update() override;

    float closeDelay() const { return m_closeDelay; }

    // Set by the template.
    Engine::Ref<Engine::Text> m_desc;

private:
    void startCountdown();
    void stepCountdown();

    float m_closeDelay = 1.0f;
    bool m_countdownStarted = false;
    bool m_pendingCountdown = false;
    bool m_initializing = false;
    bool m_countdownRunning = false;
    float m_countdownSum = 0.0f;
    long long m_countdownFrame = -1;
};
