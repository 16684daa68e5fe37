#pragma once
// Open parameters of the message windows, as the game messages fill them. The window classes read them.
#include <functional>
#include <string>

#include "Engine/Math/Color.h"

class UIMessageWindowCreateData {
public:
    enum class eType : int { None = 0, Ok = 1, YesNo = 2, Toast = 3 };

    UIMessageWindowCreateData() = default;
    virtual ~UIMessageWindowCreateData() = default;

    eType messageType = eType::None;
    std::string desc;
    std::function<void()> yesCallback;
    std::function<void()> noCallback;
    float closeToastDuration = 0.0f;
    // Game window settings; a message window closes on an outside touch and sends its events.
    bool useBlockTouchToClose = true;
    bool useBlur = false;
    bool useOpenEvent = true;
    bool useCloseEvent = true;
    bool useActivePrevWindowEvent = true;
    bool useDeactivePrevWindowEvent = true;
    // Window manager settings.
    bool lastWindowDeactive = true;
    std::function<void()> closeLastCallback;
};

class UIImageMessageWindowCreateData : public UIMessageWindowCreateData {
public:
    std::string spriteName;
    Engine::Color color = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
};

// The window openers the game messages use; the UI shell implements it.
class IGameUIManager {
public:
    virtual ~IGameUIManager() = default;
    virtual void openMessageWindow(const UIMessageWindowCreateData& createData) = 0;
    virtual void openImageMessageWindow(const UIImageMessageWindowCreateData& createData) = 0;
    // The update-message window, placed under the loading canvas.
    virtual void openUpdateMessageWindow(const UIMessageWindowCreateData& createData) = 0;
    // Closes every open window (a scene load starts with none).
    virtual void closeAllWindows() = 0;
};
