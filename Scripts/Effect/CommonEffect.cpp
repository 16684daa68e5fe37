/*
 * Gives a pooled effect its lifetime: enabling it starts a routine that adds up frame time and
 * disposes the effect once the duration is reached. Dispose stops that routine and passes on to
 * the pool base class. initialize is separate and deals with placement only, with one path for UI
 * effects and one for world effects.
 */
#include "Scripts/Effect/CommonEffect.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Corvex/Helper/CanvasHelper.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Pool/GameBasePool.h"

void CommonEffect::awake() { Corvex::Console::check(m_effect.get() != nullptr, "CommonEffect m_effect is null"); }

void CommonEffect::onEnable() {
    // A handle left from an earlier life is stopped first, or two routines would both add to
    // m_sumDelta and end the effect early.
    if (!m_coUpdate.empty()) stopRoutine(m_coUpdate);
    m_coUpdate = startRoutine(coUpdate(Engine::Ref<CommonEffect>(this)));
}

Engine::Routine CommonEffect::coUpdate(Engine::Ref<CommonEffect> self) {
    if (CommonEffect* e = self.get()) e->m_sumDelta = 0.0f;
    while (CommonEffect* e = self.get()) {
        if (e->m_duration >= 0.0f) {
            e->m_sumDelta += Engine::Time::deltaTime();
            // With a duration of 1.0 and frames of 0.4 seconds the sum goes 0.4, 0.8, 1.2, and the
            // effect ends on the third pass. A duration of 0 ends on the first.
            if (e->m_sumDelta >= e->m_duration) {
                e->m_coUpdate = {};  // this routine ends here; disposing must not stop it from inside
                e->Dispose();
                co_return;
            }
        }
        co_await Engine::nextFrame();
    }
}

void CommonEffect::initialize(Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale) {
    auto* rect = Engine::RectTransform::of(object());
    if (rect) {
        Engine::Object* root = Engine::Object::findWithTag(eTag::RootCanvas);
        auto* canvasRect = root ? Engine::RectTransform::of(root) : nullptr;
        if (!canvasRect) {
            Corvex::Console::error("CommonEffect: no root canvas to place {0} on", object()->name());
        } else {
            // Reparenting comes before placement, because the anchored position is relative to the
            // parent.
            object()->setParent(root, false);
            const auto* canvas = root->getComponent<Engine::Canvas>();
            const Engine::Camera* camera = canvas ? canvas->worldCamera() : nullptr;
            // Used when the canvas is missing or has no camera of its own.
            if (!camera) camera = Engine::Camera::main();
            rect->setAnchoredPosition(Corvex::CanvasHelper::worldToCanvasPosition(camera, canvasRect, position));
        }
    } else {
        transform()->setPosition(position);
    }
    // Rotation and scale are set for both kinds, even when no root canvas was found.
    transform()->setLocalEulerAngles(rotation);
    transform()->setLocalScale(scale);
}

void CommonEffect::Dispose(bool disposing) {
    if (disposing && !m_coUpdate.empty()) {
        stopRoutine(m_coUpdate);
        m_coUpdate = {};
    }
    GameBasePool::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<CommonEffect> kTemplateFields =
    Engine::TemplateFields<CommonEffect>("CommonEffect")
        .field("m_effect", &CommonEffect::m_effect)
        .field("m_duration", &CommonEffect::m_duration);
}  // namespace
