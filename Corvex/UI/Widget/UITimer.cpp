/*
 * Runs a countdown to a fixed date-time and shows what is left in a text. initialize stops the
 * earlier countdown and then either settles at once or starts coTimer, which works out the
 * remainder anew from the device clock each frame, so slow frames add no drift. coTimer looks the
 * timer up through its Ref after each wait and ends through finish.
 */
#include "Corvex/UI/Widget/UITimer.h"

#include <climits>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/DeviceClock.h"
#include "Engine/Time/TextFormat.h"
#include "Engine/Resources/TemplateType.h"

namespace Corvex {

void UITimer::initialize(const std::string& destDateTime, std::function<void()> timerCallback) {
    Dispose(true);
    m_timerCallback = std::move(timerCallback);
    // An empty date counts as already reached: the callback runs inside this call, before
    // initialize returns.
    if (destDateTime.empty()) {
        setTimeText(0);
        if (m_timerCallback) m_timerCallback();
        return;
    }
    auto dest = Engine::DateTimeText::parseInvariant(destDateTime);
    if (!dest) {
        // Not a moment: nothing to count down to and nothing reached.
        Console::error("UITimer: not a date-time: {0}", destDateTime);
        setTimeText(0);
        return;
    }
    RoutineHelper::startRoutine(this, m_coTimer, coTimer(Engine::Ref<UITimer>(this), *dest));
}

void UITimer::setTimeText(int t) {
    if (Engine::Text* text = m_time.get()) text->setText(t == 0 ? m_emptyTime : timeToString(t));
}

// Minutes are not carried into hours: 3725 seconds gives 62:05.
std::string UITimer::timeToString(int t) { return Engine::TextFormat::format("{0:D2}:{1:D2}", t / 60, t % 60); }

void UITimer::Dispose(bool disposing) {
    if (disposing) RoutineHelper::stopRoutine(this, m_coTimer);
    UIPanel::Dispose(disposing);
}

void UITimer::finish() {
    // Emptied before the callback, so code run from there no longer finds this countdown's handle.
    m_coTimer = {};
    setTimeText(0);
    if (m_timerCallback) m_timerCallback();
}

Engine::Routine UITimer::coTimer(Engine::Ref<UITimer> self, Engine::DateTime dest) {
    for (;;) {
        UITimer* timer = self.get();
        if (!timer) co_return;
        const double left = (dest - Engine::DeviceClock::now()).totalSeconds();
        if (!(left > 0)) break;
        // Fractions are cut off: 59.9 shows as 59, and 0.4 becomes 0, so the empty text appears
        // during the last second, before the callback. The clamp is needed because converting a
        // double beyond int's range is undefined.
        timer->setTimeText(left >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(left));
        co_await Engine::nextFrame();
    }
    if (UITimer* timer = self.get()) timer->finish();
}

namespace {
const Engine::TemplateFields<UITimer> kTemplateFields = Engine::TemplateFields<UITimer>("UITimer")
                                                            .field("m_time", &UITimer::m_time)
                                                            .field("m_emptyTime", &UITimer::m_emptyTime);
}  // namespace

}  // namespace Corvex
