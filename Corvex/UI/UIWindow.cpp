#include "Corvex/UI/UIWindow.h"

#include <utility>

#include "Corvex/Debug/Console.h"

namespace Corvex {

void UIWindow::initialize(UIWindowCreateData& createData) {
    m_navigationName = createData.navigationName;
    m_isAlwaysActive = createData.isAlwaysActive;
    m_isRecycleWindow = createData.isRecycleWindow;
    m_navigationNode = createData.navigationNode;
    m_closeLastCallback.removeAllListeners();
    m_closeLastCallback.addListener(createData.closeLastCallback);
    m_managedCloseCallback = createData.managedCloseCallback;
    m_closing = false;
    // Hidden when it last closed.
    if (m_isRecycleWindow) setActive(true);
    initializeEvent();
    setActiveBlock(false);
}

void UIWindow::setActiveBlock(bool active) {
    if (Engine::Object* block = m_block.get()) block->setActive(active);
}

void UIWindow::setActive(bool active) {
    if (m_isAlwaysActive) return;
    object()->setActive(active);
}

void UIWindow::onClose(std::function<void()> lastCallback) {
    // A second close (a double tap on OK) must not run the callbacks again, nor close a newer window that
    // took this one's name.
    if (m_closing) return;
    if (!m_managedCloseCallback) {
        Console::error("Failed onClose(), {0} was not opened by the window manager", object()->name());
        return;
    }
    m_closing = true;
    m_closeLastCallback.addListener(std::move(lastCallback));
    std::function<void()> combined;
    if (m_closeLastCallback.listenerCount() > 0) {
        // A copy of the list as it stands: the window may be reused (and its list refilled) before it runs.
        auto callbacks = std::make_shared<Engine::Signal<>>(m_closeLastCallback);
        combined = [callbacks] { callbacks->invoke(); };
    }
    // Copied: the manager disposes this window before it runs the callbacks.
    CloseCallback close = m_managedCloseCallback;
    m_disposed = false;
    close(object()->name(), m_navigationName, std::move(combined));
    // The manager refused (no such navigation): the window stays open and may be closed again.
    if (!m_disposed) m_closing = false;
}

void UIWindow::Dispose(bool disposing) {
    if (!disposing) return;
    m_disposed = true;
    m_navigationNode.reset();
    if (m_isRecycleWindow) setActive(false);
    else Engine::Object::destroy(object());
    UIWindowEvent::Dispose(disposing);
}

}  // namespace Corvex
