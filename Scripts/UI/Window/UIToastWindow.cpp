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
        m_countdownStarted = true;
        startRoutine(coCloseCountdown(Engine::Ref<UIToastWindow>(this)));
    }
}

void UIToastWindow::onDoneOpenEvent() {
    if (m_countdownStarted || m_pendingCountdown) return;
    // Inside the base initialisation the create data has not been read yet.
    if (m_initializing) {
        m_pendingCountdown = true;
        return;
    }
    m_countdownStarted = true;
    startRoutine(coCloseCountdown(Engine::Ref<UIToastWindow>(this)));
}

Engine::Routine UIToastWindow::coCloseCountdown(Engine::Ref<UIToastWindow> self) {
    float sum = 0.0f;
    while (true) {
        auto* w = self.get();
        if (!w) co_return;
        if (sum >= w->m_closeDelay) break;
        sum += Engine::Time::unscaledDeltaTime();
        co_await Engine::nextFrame();
    }
    if (auto* w = self.get()) w->onClose();
}

namespace {
const Engine::TemplateFields<UIToastWindow> kTemplateFields = Engine::TemplateFields<UIToastWindow>("UIToastWindow")
                                                                  .base<UIGameWindow>()
                                                                  .field("m_desc", &UIToastWindow::m_desc);
}  // namespace
