/*
 * Gives the player modules one clock, one text format for times and logged fallbacks for shared
 * table values.
 */
#include "Scripts/User/UserTimeSupport.h"

#include <exception>

#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/TrustedClock.h"

namespace UserTimeSupport {

Engine::DateTime now() { return Engine::TrustedClock::now(); }

std::string toText(Engine::DateTime value) { return Engine::DateTimeText::toInvariant(value); }

std::string nowText() { return toText(now()); }

std::optional<Engine::DateTime> parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return Engine::DateTimeText::parseInvariant(text);
}

Engine::DateTime nextBoundary(int minutes) {
    // The clock is read once, so the comparison and both dates rest on the same instant. At 10:00,
    // 720 minutes gives today 12:00, while 300 gives tomorrow 05:00.
    const Engine::DateTime current = now();
    const Engine::DateTime today = current.date().addMinutes(minutes);
    if (today >= current) return today;
    return current.date().addDays(1).addMinutes(minutes);
}

int commonInt(eCommon id) {
    try {
        return GameTableManager::instance().getCommonIntValue(id);
    } catch (const std::exception& e) {
        Corvex::Console::exception(e);
        return 0;
    }
}

}  // namespace UserTimeSupport
