#pragma once
// The open parameters of a window; the game's create records derive from it. The window manager fills in
// navigationName, navigationNode and managedCloseCallback.
#include <functional>
#include <memory>
#include <string>

#include "Corvex/UI/UINavigationNode.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

namespace Corvex {

class UIWindowCreateData {
public:
    // (window name, navigation name, callback to run after the close).
    using CloseCallback = std::function<void(const std::string& windowName, const std::string& navigationName,
                                             std::function<void()> lastCallback)>;

    virtual ~UIWindowCreateData() = default;

    bool lastWindowDeactive = true;
    bool forceInstantiate = false;
    Engine::Ref<Engine::Object> customParent;
    std::function<void()> closeLastCallback;
    CloseCallback managedCloseCallback;
    bool isAlwaysActive = false;
    bool isMessageBox = false;
    bool isRecycleWindow = false;
    std::string navigationName;
    std::shared_ptr<UINavigationNode> navigationNode;
};

}  // namespace Corvex
