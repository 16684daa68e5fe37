#pragma once
// The touch catcher around a window's panel: a touch that began on it and is released there calls back.
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/UI/PointerHandlers.h"

class UIWindowBlock : public Engine::Component, public Engine::IPointerUpHandler, public Engine::IPointerClickHandler {
public:
    void awake() override;
    void setOnClick(std::function<void()> callback) { m_callback = std::move(callback); }
    void onPointerUp(Engine::PointerEventData& data) override;
    void onPointerClick(Engine::PointerEventData&) override {}

private:
    std::function<void()> m_callback;
};
