#pragma once
// A window of the window manager: its navigation, the close path back to the manager, an optional blocking
// overlay, and reuse as a recycle window (hidden instead of destroyed when it closes).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Corvex/UI/UINavigationNode.h"
#include "Corvex/UI/UIWindowCreateData.h"
#include "Corvex/UI/UIWindowEvent.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Signal.h"

namespace Corvex {

class UIWindow : public UIWindowEvent {
public:
    using CloseCallback = UIWindowCreateData::CloseCallback;
    using UIWindowEvent::Dispose;

    virtual void initialize(UIWindowCreateData& createData);
    virtual void refresh() {}
    // Nothing when the window is always active.
    virtual void setActive(bool active);
    void onClose() { onClose(nullptr); }
    // Closes through the window manager, which disposes the window and then runs the create data's callback
    // and this one. A window that is already closing ignores further closes.
    virtual void onClose(std::function<void()> lastCallback);
    virtual void back() {}

    const std::string& navigationName() const { return m_navigationName; }
    bool isAlwaysActive() const { return m_isAlwaysActive; }
    bool isRecycleWindow() const { return m_isRecycleWindow; }
    const std::shared_ptr<UINavigationNode>& navigationNode() const { return m_navigationNode; }
    bool isClosing() const { return m_closing; }

    // Set by the template; may be empty.
    Engine::Ref<Engine::Object> m_block;

protected:
    void setActiveBlock(bool active);
    void Dispose(bool disposing) override;

private:
    Engine::Signal<> m_closeLastCallback;
    CloseCallback m_managedCloseCallback;
    std::string m_navigationName;
    bool m_isAlwaysActive = false;
    bool m_isRecycleWindow = false;
    bool m_closing = false;
    bool m_disposed = false;
    std::shared_ptr<UINavigationNode> m_navigationNode;
};

}  // namespace Corvex
