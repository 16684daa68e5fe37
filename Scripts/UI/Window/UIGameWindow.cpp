/*
 * Runs the opening and closing of a game window as a small state machine. initialize copies the
 * settings and calls open, which hides the HUD, raises the blur, blocks the screen and starts the
 * fade; beginWait notes the frame, and update finishes the phase once the window's events have
 * ended. onClose takes the same route back and ends in frameworkClose, while onCloseImmediate goes
 * there directly. m_closeRequested keeps a second close out.
 */
#include "Scripts/UI/Window/UIGameWindow.h"

#include <memory>
#include <utility>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Msg/GameMsgManager.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/UIEvent/UIAlphaEvent.h"
#include "Scripts/UI/UIEvent/UIDelayEvent.h"
#include "Scripts/UI/UIEvent/UIScaleEvent.h"
#include "Scripts/UI/UIEvent/eUIEvent.h"
#include "Scripts/UI/Window/UIGameWindowCreateData.h"

namespace {
constexpr float kOpenFadeTime = 0.3f;
constexpr float kCloseFadeTime = 0.3f;
// Slightly shorter than the 0.3 fades, so with no open delay the window beneath settles first.
constexpr float kPrevWindowFadeTime = 0.28f;
constexpr float kPrevWindowDimAlpha = 0.05f;

// 0 before the manager exists, so open then leaves the HUD alone and closePreProcess shows it.
int openWindowCount() { return GameUIManager::initialized() ? GameUIManager::instance()->windowCount() : 0; }

void raiseBlur(bool active) {
    Corvex::Events::EventManagerEx::Invoke(
        Corvex::Events::EventManager::Allocate<CameraSetBlurEventArgs>()->Config(active, true));
}

// The current game's HUD; with no fishing game, the aquarium or hatchery scene's main panel.
void setActiveMainPanel(bool active, bool useFade) {
    IGameHud* game = GameServices::gameHud();
    if (IMainPanelUI* hud = game ? game->currentGameHud() : nullptr) {
        hud->setActiveMainPanel(active, useFade);
        return;
    }
    GameMsgManager::send<MsgUISetActiveMainPanel>(active, useFade);
}
}  // namespace

void UIGameWindow::awake() {
    Corvex::Console::check(m_windowTransform.get() != nullptr, "m_windowTransform is null, {0}", object()->name());
    Corvex::Console::check(m_screenBlock.get() != nullptr, "m_screenBlock is null, {0}", object()->name());
}

void UIGameWindow::initializeEvent() {
    // The fades in this class run Alpha alone; Delay and Scale are registered beside it under
    // their own keys.
    addEvent(std::string(uiEventKey(eUIEvent::Alpha)), std::make_unique<UIAlphaEvent>());
    addEvent(std::string(uiEventKey(eUIEvent::Delay)), std::make_unique<UIDelayEvent>());
    addEvent(std::string(uiEventKey(eUIEvent::Scale)), std::make_unique<UIScaleEvent>());
}

void UIGameWindow::initialize(Corvex::UIWindowCreateData& createData) {
    Corvex::UIWindow::initialize(createData);
    // Clears what an earlier opening may have left, or a reused window would refuse to close or
    // run an old callback.
    m_closeRequested = false;
    m_phase = ePhase::None;
    m_pendingLastCallback = nullptr;
    setActiveScreenBlock(false);

    // A plain framework record opens with the game defaults.
    UIGameWindowCreateData defaults;
    auto* data = dynamic_cast<UIGameWindowCreateData*>(&createData);
    if (!data) data = &defaults;
    m_useOpenEvent = data->useOpenEvent;
    m_useCloseEvent = data->useCloseEvent;
    m_useBlur = data->useBlur;
    m_useBlockEscapeKey = data->useBlockEscapeKey;
    m_openDelay = data->fadeOpenDelay;
    m_useActivePrevWindowEvent = data->useActivePrevWindowEvent;
    m_useDeactivePrevWindowEvent = data->useDeactivePrevWindowEvent;

    if (UIWindowBlock* block = m_windowBlock.get()) {
        if (data->useBlockTouchToClose) {
            // The handler holds a Ref and resolves it at the click, so a touch after the window
            // has gone does nothing.
            Engine::Ref<UIGameWindow> self(this);
            block->setOnClick([self] {
                if (auto* w = self.get()) w->onClose();
            });
        } else {
            // Removes the handler a previous opening may have set.
            block->setOnClick(nullptr);
        }
    }
    // Last, because open reads the settings above. It runs inside the base initialize, so with no
    // open event onDoneOpenEvent is called before a derived initialize that calls the base first
    // has done its own part.
    open();
}

void UIGameWindow::open() {
    // The opening window already counts, so the HUD goes whenever a window opens.
    if (openWindowCount() > 0) setActiveMainPanel(false, false);
    if (m_useBlur) raiseBlur(true);
    if (m_useOpenEvent) {
        setActiveScreenBlock(true);
        onRunOpenEvent();
        beginWait(ePhase::Opening);
    } else {
        onDoneOpenEvent();
    }
    if (m_useDeactivePrevWindowEvent) onRunDeactivePrevWindowEvent();
}

// The open and close waits run in update, not in routines: a window hidden under another one while it fades
// carries on where it was once it is shown again.
void UIGameWindow::beginWait(ePhase phase) {
    m_phase = phase;
    // With the fade started in frame 100, updatePhase looks at the events from frame 101 on.
    m_phaseFrame = Engine::Time::frameCount();
}

void UIGameWindow::update() {
    Corvex::UIWindow::update();
    updatePhase();
}

void UIGameWindow::updatePhase() {
    if (m_phase == ePhase::None) return;
    // At least one frame after the fade started, and then until no event of this window runs.
    if (Engine::Time::frameCount() <= m_phaseFrame || isEventRunning()) return;
    // The phase is cleared before the hook runs: if onDoneOpenEvent closes the window, the Closing
    // phase it sets must survive.
    const ePhase phase = std::exchange(m_phase, ePhase::None);
    setActiveScreenBlock(false);
    if (phase == ePhase::Opening) {
        onDoneOpenEvent();
    } else {
        frameworkClose(std::exchange(m_pendingLastCallback, nullptr));
    }
}

void UIGameWindow::onClose(std::function<void()> lastCallback) {
    // A close while one is already under way (a touch during the countdown's fade) changes nothing.
    if (m_closeRequested || isClosing()) return;
    // Set before the steps below, so a close called again from within them returns at once.
    m_closeRequested = true;
    closePreProcess();
    if (m_useActivePrevWindowEvent) onRunActivePrevWindowEvent();
    if (m_useCloseEvent) {
        // An open wait still under way ends here; its done hook no longer matters.
        m_pendingLastCallback = std::move(lastCallback);
        setActiveScreenBlock(true);
        onRunCloseEvent();
        beginWait(ePhase::Closing);
    } else {
        // Stops an opening wait, which could otherwise still fire its done hook from update.
        m_phase = ePhase::None;
        frameworkClose(std::move(lastCallback));
    }
}

// Closes without a fade of this window or of the one beneath; a wait under way is dropped so that
// update does not act on it later.
void UIGameWindow::onCloseImmediate(std::function<void()> lastCallback) {
    if (m_closeRequested || isClosing()) return;
    m_closeRequested = true;
    m_phase = ePhase::None;
    closePreProcess();
    frameworkClose(std::move(lastCallback));
}

void UIGameWindow::frameworkClose(std::function<void()> lastCallback) {
    Corvex::UIWindow::onClose(std::move(lastCallback));
    // Refused by the manager: the window is still open and may be closed again.
    if (!isClosing()) m_closeRequested = false;
}

void UIGameWindow::closePreProcess() {
    if (m_useBlur) {
        const auto& node = navigationNode();
        auto prevNode = node ? node->previous() : nullptr;
        UIGameWindow* prev = prevWindow();
        // The blur is kept only if this window is the last of its navigation and the window
        // beneath uses blur too; in all other cases it is taken off.
        if (!prevNode || (node && node->next()) || !prev || !prev->useBlur()) raiseBlur(false);
    }
    // This window still counts here: 1 means it is the last one open, so the HUD comes back; with
    // 2 another window remains.
    if (openWindowCount() < 2) setActiveMainPanel(true, true);
}

UIGameWindow* UIGameWindow::prevWindow() const {
    const auto& node = navigationNode();
    if (!node) return nullptr;
    auto prevNode = node->previous();
    if (!prevNode || !GameUIManager::initialized()) return nullptr;
    return GameUIManager::instance()->getWindow<UIGameWindow>(prevNode->value());
}

void UIGameWindow::runFade(UIGameWindow* faded, float from, float to, float duration, float delay) {
    // A missing window beneath is no error. When the target is busy the request is dropped, not
    // queued; for this window, the wait in updatePhase then ends with the event already running.
    if (!faded || faded->isEventRunning()) return;
    Engine::RectTransform* panel = faded->windowTransform();
    auto args = std::make_shared<UIAlphaEventArgs>(object(), panel ? panel->object() : nullptr, from, to, duration,
                                                   delay, nullptr);
    faded->runEvent(std::string(uiEventKey(eUIEvent::Alpha)), args);
}

void UIGameWindow::onRunOpenEvent() { runFade(this, 0.0f, 1.0f, kOpenFadeTime, m_openDelay); }
void UIGameWindow::onRunCloseEvent() { runFade(this, 1.0f, 0.0f, kCloseFadeTime, 0.0f); }
void UIGameWindow::onRunDeactivePrevWindowEvent() {
    runFade(prevWindow(), 1.0f, kPrevWindowDimAlpha, kPrevWindowFadeTime, 0.0f);
}
void UIGameWindow::onRunActivePrevWindowEvent() {
    runFade(prevWindow(), kPrevWindowDimAlpha, 1.0f, kPrevWindowFadeTime, 0.0f);
}

bool UIGameWindow::isScreenBlocked() const {
    Engine::Object* block = m_screenBlock.get();
    return block && block->activeSelf();
}

void UIGameWindow::setActiveScreenBlock(bool active) {
    if (Engine::Object* block = m_screenBlock.get()) block->setActive(active);
}

void UIGameWindow::Dispose(bool disposing) {
    if (disposing) m_useBlockEscapeKey = false;
    Corvex::UIWindow::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<UIGameWindow> kTemplateFields = Engine::TemplateFields<UIGameWindow>("UIGameWindow")
                                                                 .field("m_screenBlock", &UIGameWindow::m_screenBlock)
                                                                 .field("m_windowBlock", &UIGameWindow::m_windowBlock)
                                                                 .field("m_windowTransform", &UIGameWindow::m_windowTransform)
                                                                 .method("back", &UIGameWindow::back);
}  // namespace
