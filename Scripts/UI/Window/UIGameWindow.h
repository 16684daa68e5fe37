#pragma once
// Base of every game window: a screen block that swallows touches while the window fades, an optional
// outside block that closes it, its settings from the create data, its own fade in and out, the dimming of
// the window beneath, the HUD hidden while windows are open, and the camera blur.
#include <functional>
#include <string>

#include "Corvex/UI/UIWindow.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/Window/UIWindowBlock.h"

class UIGameWindow : public Corvex::UIWindow {
public:
    using Corvex::UIWindow::Dispose;
    using Corvex::UIWindow::onClose;

    void awake() override;
    void update() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onClose(std::function<void()> lastCallback) override;
    void back() override { onClose(); }

    void onCloseImmediate() { onCloseImmediate(nullptr); }
    virtual void onCloseImmediate(std::function<void()> lastCallback);
    virtual void onDoneOpenEvent() {}
    virtual void onRunOpenEvent();
    virtual void onRunCloseEvent();
    virtual void onRunActivePrevWindowEvent();
    virtual void onRunDeactivePrevWindowEvent();

    bool useBlur() const { return m_useBlur; }
    bool useFadeOpen() const { return m_useOpenEvent; }
    bool useFadeClose() const { return m_useCloseEvent; }
    float openDelay() const { return m_openDelay; }
    bool useBlockEscapeKey() const { return m_useBlockEscapeKey; }
    void setUseBlockEscapeKey(bool value) { m_useBlockEscapeKey = value; }
    Engine::RectTransform* windowTransform() const { return m_windowTransform.get(); }
    bool isScreenBlocked() const;

    // Set by the template.
    Engine::Ref<Engine::Object> m_screenBlock;
    Engine::Ref<UIWindowBlock> m_windowBlock;
    Engine::Ref<Engine::RectTransform> m_windowTransform;

protected:
    void initializeEvent() override;
    void Dispose(bool disposing) override;
    // Runs the "Alpha" event of `faded` on its panel, unless that window is already running an event.
    void runFade(UIGameWindow* faded, float from, float to, float duration, float delay);
    // The open window beneath this one in its navigation, or none.
    UIGameWindow* prevWindow() const;

private:
    void open();
    void closePreProcess();
    void frameworkClose(std::function<void()> lastCallback);
    void setActiveScreenBlock(bool active);
    enum class ePhase { None, Opening, Closing };
    void beginWait(ePhase phase);
    void updatePhase();

    ePhase m_phase = ePhase::None;
    long long m_phaseFrame = 0;
    std::function<void()> m_pendingLastCallback;

    bool m_useBlur = false;
    bool m_useOpenEvent = true;
    bool m_useCloseEvent = true;
    bool m_useActivePrevWindowEvent = true;
    bool m_useDeactivePrevWindowEvent = true;
    bool m_useBlockEscapeKey = false;
    float m_openDelay = 0.0f;
    bool m_closeRequested = false;
};
