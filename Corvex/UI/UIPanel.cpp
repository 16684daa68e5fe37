/*
 * Runs a panel's fade as a single routine tracked by m_coFadeInOutActive. Alpha values go only to
 * the caller's callback. The object itself is switched on before a show starts and off after a
 * hide ends.
 */
#include "Corvex/UI/UIPanel.h"

#include <utility>

#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Core/Object.h"

namespace Corvex {

void UIPanel::setFadeInOutActive(bool isActive, float currentAlpha, float fadeInOutSpeed, FadeCallback callback) {
    RoutineHelper::stopRoutine(this, m_coFadeInOutActive);
    if (isActive) object()->setActive(true);
    if (!object()->activeInHierarchy()) {
        // Nothing can run on a hidden panel: a hide is already done, a show under a hidden parent waits.
        if (!isActive) {
            if (callback) callback(0.0f, true);
            // The panel may be hidden only through its parent; clearing its own flag keeps it
            // hidden when that parent is shown again.
            object()->setActive(false);
        }
        return;
    }
    RoutineHelper::startRoutine(this, m_coFadeInOutActive,
                                coFadeInOutActive(isActive, currentAlpha, fadeInOutSpeed, std::move(callback)));
}

Engine::Routine UIPanel::coFadeInOutActive(bool isActive, float currentAlpha, float fadeInOutSpeed,
                                           FadeCallback callback) {
    RoutineHelper::ValueCallback relay = [callback](double value, bool done) {
        if (callback) callback(static_cast<float>(value), done);
    };
    if (isActive) {
        co_await RoutineHelper::coValueUp(currentAlpha, 1.0, fadeInOutSpeed, relay, true);
        m_coFadeInOutActive = {};
    } else {
        co_await RoutineHelper::coValueDown(currentAlpha, 0.0, fadeInOutSpeed, relay, true);
        // Dropped before the object goes inactive, so code reacting to that change finds no fade
        // in the handle.
        m_coFadeInOutActive = {};
        object()->setActive(false);
    }
}

}  // namespace Corvex
