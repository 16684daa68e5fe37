#include "Scripts/UI/UITipWordBubble/UIWorldPositionTracker.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/UI/GameUIManager.h"

void UIWorldPositionTracker::awake() {
    m_mainCamera = Engine::Ref<Engine::Camera>(Engine::Camera::main());
    m_rectTransform = Engine::Ref<Engine::RectTransform>(Engine::RectTransform::ensure(object()));
    Engine::Object* canvas = m_rootCanvas.get();
    if (!canvas) canvas = Engine::Object::findWithTag(GameUIManager::kRootCanvasTag);
    if (canvas) m_rectCanvas = Engine::Ref<Engine::RectTransform>(canvas->getComponent<Engine::RectTransform>());
    Corvex::Console::check(m_rectCanvas.get() != nullptr, "canvasRect is null");
}

void UIWorldPositionTracker::setTarget(Engine::Transform* target) {
    m_worldTransform = Engine::Ref<Engine::Transform>(target);
    reposition();
}

void UIWorldPositionTracker::reposition() {
    Engine::Transform* target = m_worldTransform.get();
    Engine::RectTransform* rect = m_rectTransform.get();
    Engine::RectTransform* canvas = m_rectCanvas.get();
    if (!target || !rect || !canvas) return;
    Engine::Camera* camera = m_mainCamera ? m_mainCamera.get() : Engine::Camera::main();
    if (!camera) return;
    const Engine::Vector3 v = camera->worldToViewportPoint(target->position());
    const Engine::Rect area = canvas->rect();
    rect->setAnchoredPosition({(v.x - 0.5f) * area.width, (v.y - 0.5f) * area.height});
}

namespace {
const Engine::TemplateFields<UIWorldPositionTracker> kTemplateFields =
    Engine::TemplateFields<UIWorldPositionTracker>("UIWorldPositionTracker")
        .field("m_rootCanvas", &UIWorldPositionTracker::m_rootCanvas);
}  // namespace
