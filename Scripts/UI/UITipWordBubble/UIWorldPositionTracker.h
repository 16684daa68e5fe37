#pragma once
// Keeps a HUD element over a world object: its anchored position follows the object's viewport point.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/RectTransform.h"

class UIWorldPositionTracker : public Engine::Component {
public:
    void awake() override;
    void onEnable() override { reposition(); }
    void lateUpdate() override { reposition(); }

    void setTarget(Engine::Transform* target);
    void reposition();

    // Set by the template.
    Engine::Ref<Engine::Object> m_rootCanvas;

private:
    Engine::Ref<Engine::Transform> m_worldTransform;
    Engine::Ref<Engine::RectTransform> m_rectCanvas;
    Engine::Ref<Engine::RectTransform> m_rectTransform;
    Engine::Ref<Engine::Camera> m_mainCamera;
};
