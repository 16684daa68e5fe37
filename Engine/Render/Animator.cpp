/*
 * Ties a playback clock to a component. On update the playback advances by scaled or unscaled
 * frame time and hands due clip events back through a sink, which passes them to dispatch to be
 * looked up by function name in the handler map. The sink captures `this`, which is sound because
 * the playback is a member and the class calls it from its own methods.
 */
#include "Engine/Render/Animator.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"

namespace Engine {

void Animator::awake() {
    m_playback.setEventSink([this](const AnimationEvent& e) { dispatch(e); });
}

void Animator::update() { m_playback.update(m_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    m_playback.setController(std::move(controller));
    // Set here as well as in awake, so events also reach dispatch when playback is driven before
    // awake has run.
    m_playback.setEventSink([this](const AnimationEvent& e) { dispatch(e); });
}

void Animator::play(std::string_view stateName, int /*layer*/, float normalizedTime) {
    m_playback.play(stateName, normalizedTime);
}

AnimatorStateInfo Animator::currentStateInfo(int /*layer*/) const { return m_playback.currentStateInfo(); }

const AnimationClipData* Animator::findClip(std::string_view name) const {
    return controller() ? controller()->findClip(name) : nullptr;
}

float Animator::clipLength(std::string_view name) const {
    const AnimationClipData* c = findClip(name);
    return c ? c->length : 0.0f;
}

void Animator::setEventHandler(std::string functionName, Handler handler) {
    // Calling an empty std::function throws, so an empty handler is taken as a removal and not
    // stored.
    if (!handler) {
        removeEventHandler(functionName);
        return;
    }
    m_handlers.insert_or_assign(std::move(functionName), std::move(handler));
}

void Animator::removeEventHandler(std::string_view functionName) {
    if (auto it = m_handlers.find(functionName); it != m_handlers.end()) m_handlers.erase(it);
}

void Animator::dispatch(const AnimationEvent& e) {
    auto it = m_handlers.find(e.functionName);
    if (it == m_handlers.end()) {
        // operator[] adds a false entry for a new name, so the first miss logs and later ones stay
        // quiet.
        if (!m_warned[e.functionName]) {
            m_warned[e.functionName] = true;
            Log::error("AnimationEvent '" + e.functionName + "' on " + object()->name() + " has no receiver");
        }
        return;
    }
    Handler h = it->second;  // the handler may replace itself
    h(e);
}

}  // namespace Engine
