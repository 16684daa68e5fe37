#include "Scripts/UI/Window/UIToastWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Core/Time.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/UI/Window/UIToastWindowCreateData.h"

void UIToastWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(m_desc.get() != nullptr, "m_desc is null, {0}", object()->name());
}

void UIToastWindow::initialize(Corvex::UIWindowCreateData& createData) {
    m_countdownStarted = false;
    m_pendingCountdown = false;
    m_countdownRunning = false;
    m_closeDelay = 1.0f;
    // The base opens the window; without a fade-in it reports the open as done at once, before the text and
    // delay below are set, so the countdown waits for them.
    m_initializing = true;
    UIGameWindow::initialize(createData);
    m_initializing = false;
    if (auto* data = dynamic_cast<UIToastWindowCreateData*>(&createData)) {
        if (auto* text = m_desc.get()) TextExtension::setText(*text, data->desc);
        m_closeDelay = data->closeDelay;
    }
    if (m_pendingCountdown) {
        m_pendingCountdown = false;
        startCountdown();
    }
}

void UIToastWindow::onDoneOpenEvent() {
    if (m_countdownStarted || m_pendingCountdown) return;
    // Inside the base initialisation the create data has not been read yet.
    if (m_initializing) {
        m_pendingCountdown = true;
        return;
    }
    startCountdown();
}

void UIToastWindow::startCountdown() {
    m_countdownStarted = true;
    m_countdownRunning = true;
    m_countdownSum = 0.0f;
    // The frame the countdown starts in counts.
    stepCountdown();
}

// Runs in update, so a toast hidden for a while under another window resumes its countdown when shown.
void UIToastWindow::stepCountdown() {
    if (!m_countdownRunning) return;
    if (m_countdownSum >= m_closeDelay) {
        m_countdownRunning = false;
        onClose();
        return;
    }
    m_countdownSum += Engine::Time::unscaledDeltaTime();
}

void UIToastWindow::update() {
    const bool wasRunning = m_countdownRunning;
    const long long frame = Engine::Time::frameCount();
    UIGameWindow::update();
    // Started during this update (the fade-in ended): it has already counted this frame.
    if (wasRunning && frame != m_countdownFrame) stepCountdown();
    m_countdownFrame = frame;
}

namespace {
const Engine::TemplateFields<UIToastWindow> kTemplateFields = Engine::TemplateFields<UIToastWindow>("UIToastWindow")
                                                                  .base<UIGameWindow>()
                                                                  .field("m_desc", &UIToastWindow::m_desc);
}  // namespace
