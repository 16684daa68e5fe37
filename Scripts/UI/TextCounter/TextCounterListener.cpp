/*
 * Carries a value-change event to the text. start() subscribes to every key in kKeys, onTextLerp()
 * drops events of another type or ones canLerp() refuses, and the rest either write the final
 * value or start coLerp(). Both ways end in the virtual setCount(), where a derived counter
 * chooses its format. m_coLerp holds the one running count, which is stopped before anything new
 * is written.
 */
#include "Scripts/UI/TextCounter/TextCounterListener.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventHandler.h"
#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TextFormat.h"
#include "Engine/UI/Text.h"
#include "Scripts/EventBus/UIEventArgs.h"

namespace {
constexpr eTextLerpEvent kKeys[] = {eTextLerpEvent::Gold, eTextLerpEvent::PVPPoint, eTextLerpEvent::Ticket};

// a + t (b - a), truncated toward zero, always inside [a, b].
int64_t lerpCount(int64_t a, int64_t b, double t) {
    // From 100 to 205 at t = 0.5 this gives 152.5, truncated to 152.
    const double value = std::trunc(static_cast<double>(a) + t * (static_cast<double>(b) - static_cast<double>(a)));
    const double lo = static_cast<double>(std::min(a, b));
    const double hi = static_cast<double>(std::max(a, b));
    // The ends are returned as the original integers, not cast back from double, so the last step
    // lands exactly on the target even past 2^53, and a value rounded up to 2^63 is never cast.
    if (!(value > lo)) return std::min(a, b);
    if (!(value < hi)) return std::max(a, b);
    return static_cast<int64_t>(value);
}
}  // namespace

void TextCounterListener::awake() {
    m_text = object()->getComponent<Engine::Text>();
    Corvex::Console::check(!m_text.empty(), "m_text is null");
}

void TextCounterListener::start() { addListeners(); }

void TextCounterListener::onDestroy() { removeListeners(); }

void TextCounterListener::Dispose(bool disposing) {
    if (disposing) removeListeners();
    DisposableBehaviour::Dispose(disposing);
}

Engine::Text* TextCounterListener::text() const { return m_text.get(); }

void TextCounterListener::setCount(double count) {
    if (Engine::Text* t = text()) t->setText(Engine::TextFormat::format("{0}", count));
}

bool TextCounterListener::canLerp(eTextLerpEvent, const std::vector<std::any>&) { return true; }

void TextCounterListener::addListeners() {
    // Keeps a repeated call from subscribing twice, which would handle each event twice.
    if (!m_subscriptions.empty()) return;
    for (eTextLerpEvent key : kKeys)
        m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(key, this, &TextCounterListener::onTextLerp));
}

void TextCounterListener::removeListeners() {
    // Both onDestroy() and Dispose() come here, so the second call finds an empty list and does
    // nothing.
    if (m_subscriptions.empty()) return;
    m_subscriptions.clear();
}

void TextCounterListener::onTextLerp(UITextLerpEventArgs& args) {
    if (!args.eventType.is(m_eventType)) return;
    if (!canLerp(m_eventType, args.arguments)) return;
    if (!object()->activeInHierarchy() || args.immediate) {
        // Without this stop, a count still running would overwrite the final value on its next
        // frame.
        Corvex::RoutineHelper::stopRoutine(this, m_coLerp);
        setCount(static_cast<double>(args.to));
        return;
    }
    Corvex::RoutineHelper::stopRoutine(this, m_coLerp);
    Corvex::RoutineHelper::startRoutine(this, m_coLerp, coLerp(Engine::Ref<TextCounterListener>(this), args.from, args.to));
}

Engine::Routine TextCounterListener::coLerp(Engine::Ref<TextCounterListener> self, int64_t from, int64_t to) {
    float elapsed = 0.0f;
    while (elapsed < kRunTime) {
        // Time is added before the first write, so the count starts one step in. The step that
        // passes kRunTime is clamped to t = 1 and writes the target itself before the loop ends.
        elapsed += Engine::Time::unscaledDeltaTime();
        const double t = std::clamp(static_cast<double>(elapsed) / kRunTime, 0.0, 1.0);
        // Looked up again after every wait, because the counter may be gone by the next frame.
        TextCounterListener* counter = self.get();
        if (!counter) co_return;
        counter->setCount(static_cast<double>(lerpCount(from, to, t)));
        co_await Engine::nextFrame();
    }
}

namespace {
const Engine::TemplateFields<TextCounterListener> kTemplateFields =
    Engine::TemplateFields<TextCounterListener>("TextCounterListener")
        .field("m_eventType", &TextCounterListener::setEventType);
}  // namespace
