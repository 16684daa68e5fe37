#pragma once
// A touch area: press, every frame while held (with the held time in scaled game time), release.
#include "Corvex/UI/UIPanel.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/Core/Signal.h"

class UITouchPanel : public Corvex::UIPanel, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    void onEnable() override { reset(); }
    void update() override;
    // The engine's notifications for the panel's rectangle.
    void onPointerDown(Engine::PointerEventData&) override { OnPointerDown(); }
    void onPointerUp(Engine::PointerEventData&) override { OnPointerUp(); }

    virtual void OnPointerDown();
    virtual void OnPointerUp();
    virtual void OnPointerHeld(float heldTime);
    // Clears the press without raising anything.
    void reset();

    bool isPointerDown() const { return m_isPointerDown; }
    float heldTime() const { return m_heldTime; }

    Engine::Signal<> onPointerDownKeltaEvent;
    Engine::Signal<float> onPointerHeldKeltaEvent;
    Engine::Signal<> onPointerUpKeltaEvent;

protected:
    bool m_isPointerDown = false;
    float m_heldTime = 0.0f;
};
