/*
 * Scales an object in a single state. run copies the arguments and enters the state, enterScale
 * applies the first scale, and updateScale moves towards the zoom scale until the time is up and
 * then calls end.
 */
#include "Scripts/UI/UIEvent/UIScaleEvent.h"

#include <algorithm>

#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace {
constexpr int kScale = 0;
}

void UIScaleEvent::initState() {
    addStateCase(kScale, Corvex::StateFunctionCase([this](const Corvex::StateArgs&) { enterScale(); },
                                                   [this] { updateScale(); }));
}

void UIScaleEvent::run(const std::shared_ptr<Corvex::UIBaseEventArgs>& args) {
    UIEvent::run(args);
    auto scaleArgs = std::dynamic_pointer_cast<UIScaleEventArgs>(args);
    // Arguments of another type leave no object, so enterScale ends the event.
    m_eventObject = scaleArgs ? scaleArgs->eventObject : Engine::Ref<Engine::Object>();
    m_eventTime = scaleArgs ? scaleArgs->duration : 0.0f;
    m_firstLocalScale = scaleArgs ? scaleArgs->firstLocalScale : Engine::Vector3(0.0f, 0.0f, 0.0f);
    m_zoomLocalScale = scaleArgs ? scaleArgs->zoomLocalScale : Engine::Vector3(0.0f, 0.0f, 0.0f);
    setStateCase(kScale);
}

void UIScaleEvent::enterScale() {
    Engine::Object* o = m_eventObject.get();
    if (!o) {
        end();
        return;
    }
    o->transform()->setLocalScale(m_firstLocalScale);
    m_elapsed = 0.0f;
}

void UIScaleEvent::updateScale() {
    Engine::Object* o = m_eventObject.get();
    // The object may be destroyed while it is scaling; the event still ends.
    if (!o) {
        end();
        return;
    }
    m_elapsed += Engine::Time::unscaledDeltaTime();
    if (m_eventTime <= 0.0f || m_elapsed >= m_eventTime) {
        // Sets the exact target, as the last frame usually overshoots the duration.
        o->transform()->setLocalScale(m_zoomLocalScale);
        end();
        return;
    }
    const float t = std::clamp(m_elapsed / m_eventTime, 0.0f, 1.0f);
    // From 1 to 2 over 0.4 s, an elapsed 0.1 gives t = 0.25 and a scale of 1.25.
    o->transform()->setLocalScale(m_firstLocalScale + (m_zoomLocalScale - m_firstLocalScale) * t);
}
