/*
 * Turns a remaining time into a whole-second display with sounds. setCountTime can be called with
 * any float, as often as the caller likes; ceilSeconds makes it a bounded int, and m_prevCount
 * keeps the tick from repeating within a second.
 */
#include "Scripts/UI/UIPVPGame/UIPVPCountDown.h"

#include <cmath>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Services/GameServices.h"

namespace {
const Engine::TemplateFields<UIPVPCountDown> kTemplateFields =
    Engine::TemplateFields<UIPVPCountDown>("UIPVPCountDown").field("m_textCountTime", &UIPVPCountDown::m_textCountTime);

// Whole seconds rounded up; a time that is not a number, or beyond an int, reads as 0.
int ceilSeconds(float time) {
    if (!std::isfinite(time)) return 0;
    // The value is bounded to plus or minus 1000000 before the cast, since casting a double that
    // does not fit an int is undefined. So 2.1 gives 3, -0.5 gives 0 and 5e9 gives 1000000.
    const double up = std::ceil(static_cast<double>(time));
    if (up <= 0.0) return static_cast<int>(up < -1000000.0 ? -1000000.0 : up);
    return up >= 1000000.0 ? 1000000 : static_cast<int>(up);
}
}  // namespace

void UIPVPCountDown::awake() {
    Corvex::UIPanel::awake();
    Corvex::Console::check(!m_textCountTime.empty(), "UIPVPCountDown m_textCountTime is null");
}

void UIPVPCountDown::setCountTime(float time) {
    const int count = ceilSeconds(time);
    if (count <= 0)
        GameServices::playSound({kSoundGo, SoundType::SE, 0.0f, 0.0f, false, 3});
    else if (count != m_prevCount)
        GameServices::playSound({kSoundTick, SoundType::SE, 0.0f, 0.0f, false, 3});
    if (Engine::Text* text = m_textCountTime.get()) text->setText(std::to_string(count));
    // With 2.9 and then 2.4 both calls give 3, so the second is silent. The initial -1 lets the
    // first positive count tick.
    m_prevCount = count;
}
