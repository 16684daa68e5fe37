/*
 * Runs the message window: it finds the message in the creation record, shows the buttons for its
 * type and closes with the callback of the button pressed. The callbacks and the duration are
 * stored before the layout is chosen, because a Toast layout starts its countdown at once from the
 * stored duration. From then on update watches the clock and closes the window when time is up.
 */
#include "Scripts/UI/Window/UIMessageWindow/UIMessageWindow.h"

#include <utility>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"

void UIMessageWindow::awake() {
    UIGameWindow::awake();
    const std::string& name = object()->name();
    Corvex::Console::check(m_btnClose.get() != nullptr, "m_btnClose is null, {0}", name);
    Corvex::Console::check(m_btnOk.get() != nullptr, "m_btnOk is null, {0}", name);
    Corvex::Console::check(m_btnYes.get() != nullptr, "m_btnYes is null, {0}", name);
    Corvex::Console::check(m_btnNo.get() != nullptr, "m_btnNo is null, {0}", name);
    Corvex::Console::check(m_desc.get() != nullptr, "m_desc is null, {0}", name);
}

// Both open records hold the message as a member, so the result points into createData and lives
// no longer than it does. That is why initialize copies what the later clicks need.
const UIMessageWindowCreateData* UIMessageWindow::messageOf(const Corvex::UIWindowCreateData& createData) {
    if (auto* data = dynamic_cast<const UIMessageWindowOpenData*>(&createData)) return &data->message;
    if (auto* data = dynamic_cast<const UIImageMessageWindowOpenData*>(&createData)) return &data->message;
    return nullptr;
}

void UIMessageWindow::initialize(Corvex::UIWindowCreateData& createData) {
    // Drops a countdown left from an earlier opening; setLayout starts a new one just for Toast.
    m_toastCounting = false;
    UIGameWindow::initialize(createData);
    const UIMessageWindowCreateData* message = messageOf(createData);
    if (!message) {
        // Opened with a plain record: the window can still be closed, it has nothing to say.
        Corvex::Console::error("{0}: opened without a message record", object()->name());
        m_yesCallback = nullptr;
        m_noCallback = nullptr;
        m_closeToastDuration = 0.0f;
        setLayout(eType::None);
        return;
    }
    m_yesCallback = message->yesCallback;
    m_noCallback = message->noCallback;
    m_closeToastDuration = message->closeToastDuration;
    if (Engine::Text* desc = m_desc.get()) TextExtension::setText(*desc, message->desc);
    setLayout(message->messageType);
}

// A value outside the four known types, such as a cast integer, falls back to None, so the window
// keeps a close button.
void UIMessageWindow::setLayout(eType type) {
    switch (type) {
        case eType::None:
        case eType::Ok:
        case eType::YesNo:
        case eType::Toast:
            m_messageType = type;
            break;
        default:
            Corvex::Console::error("{0}: unknown message type {1}, shown with its close button", object()->name(),
                                   static_cast<int>(type));
            m_messageType = eType::None;
            break;
    }
    auto show = [](const Engine::Ref<Engine::Button>& button, bool active) {
        if (Engine::Button* b = button.get()) ExtensionHelper::setActive(b->object(), active);
    };
    // Each button is set on or off every time, so a reused window does not keep those of its last
    // type.
    show(m_btnClose, m_messageType == eType::None);
    show(m_btnOk, m_messageType == eType::Ok);
    show(m_btnYes, m_messageType == eType::YesNo);
    show(m_btnNo, m_messageType == eType::YesNo);
    if (m_messageType == eType::Toast) coCloseToast();
}

// Starts at once, not after the fade-in, and counts game time: it stands still while the time scale is 0.
// Kept in update rather than a routine so that a message hidden under another window carries on when shown.
void UIMessageWindow::coCloseToast() {
    m_toastCounting = true;
    m_toastStartFrame = Engine::Time::frameCount();
    // For example, a start at 12.0 with a duration of 2.5 ends at 14.5, and the first update at or
    // past that time closes the window.
    m_toastEndTime = Engine::Time::time() + static_cast<double>(m_closeToastDuration);
}

void UIMessageWindow::update() {
    UIGameWindow::update();
    // The starting frame is skipped: a countdown begun in frame 100 is first checked in frame 101,
    // even with a duration of 0.
    if (!m_toastCounting || Engine::Time::frameCount() <= m_toastStartFrame) return;
    if (Engine::Time::time() < m_toastEndTime) return;
    // Cleared before closing, so updates that run during the close do not call onClose again.
    m_toastCounting = false;
    onClose();
}

void UIMessageWindow::onClickYes() {
    // Stopped first, so the countdown cannot also close the window without the chosen callback.
    m_toastCounting = false;
    onClose(m_yesCallback);
}

void UIMessageWindow::onClickNo() {
    m_toastCounting = false;
    onClose(m_noCallback);
}

namespace {
// There is no separate Ok handler: the Ok button shares onClickYes, and the template reaches these
// methods by their strings.
const Engine::TemplateFields<UIMessageWindow> kTemplateFields =
    Engine::TemplateFields<UIMessageWindow>("UIMessageWindow")
        .base<UIGameWindow>()
        .field("m_btnClose", &UIMessageWindow::m_btnClose)
        .field("m_btnOk", &UIMessageWindow::m_btnOk)
        .field("m_btnYes", &UIMessageWindow::m_btnYes)
        .field("m_btnNo", &UIMessageWindow::m_btnNo)
        .field("m_desc", &UIMessageWindow::m_desc)
        .method("onClickYes", &UIMessageWindow::onClickYes)
        .method("onClickNo", &UIMessageWindow::onClickNo)
        .method("onClickClose", &UIMessageWindow::onClickClose);
}  // namespace
