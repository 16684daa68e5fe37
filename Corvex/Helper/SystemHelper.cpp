/*
 * Answers clock, calendar and network questions, converts time units and splits text, all without
 * stored state. The questions about the present read the clock through localNow, while
 * getRemainSecondFromNow and getDateTimeAfterNow work from the moment the caller passes in.
 */
#include "Corvex/Helper/SystemHelper.h"

#include <climits>

#include "Engine/Net/HttpClient.h"
#include "Engine/Time/DeviceClock.h"
#include "Engine/Time/DateTimeText.h"

namespace Corvex {

bool SystemHelper::isInternetReachable() {
    return Engine::Network::reachability() != Engine::eNetworkReachability::NotReachable;
}

Engine::DateTime SystemHelper::localNow() { return Engine::DeviceClock::now(); }

bool SystemHelper::isCoolTime(int64_t tick) { return localNow().ticks() <= tick; }

float SystemHelper::getRemainSecondFromNow(std::string_view t, Engine::DateTime nowTime) {
    if (t.empty()) return 0;
    // Stored moments are invariant texts whatever the device's culture.
    auto moment = Engine::DateTimeText::parseInvariant(t);
    if (!moment) {
        Console::error("getRemainSecondFromNow: not a date-time: {0}", t);
        return 0;
    }
    return static_cast<float>((*moment - nowTime).totalSeconds());
}

Engine::DateTime SystemHelper::getDateTimeAfterNow(float second, Engine::DateTime nowTime) {
    return nowTime.addSeconds(second);
}

int SystemHelper::getWeekOfYear() { return getWeekOfYear(localNow()); }

int SystemHelper::getWeekOfYear(Engine::DateTime day) {
    auto jan1 = Engine::DateTime::fromParts(day.year(), 1, 1);
    int offset = jan1 ? static_cast<int>(jan1->dayOfWeek()) : 0;  // days of week 1 before January 1
    // If January 1 is a Wednesday the offset is 3: January 4 gives (3 + 3) / 7 + 1 = 1, and
    // Sunday, January 5, gives (4 + 3) / 7 + 1 = 2.
    return (day.dayOfYear() - 1 + offset) / 7 + 1;
}

float SystemHelper::tickToMS(int64_t tick) { return static_cast<float>(tick / 10000) / 1000.0f; }

int SystemHelper::hourToSecond(int hour) {
    // Saturate instead of overflowing for hours beyond about 68 years.
    long long s = static_cast<long long>(hour) * 3600;
    return static_cast<int>(std::clamp<long long>(s, INT_MIN, INT_MAX));
}

// 3725 gives 1, 62 - 60 = 2 and 5. Division truncates toward zero, so -3725 gives -1, -2 and -5.
void SystemHelper::secondToTime(int totalSecond, int& h, int& m, int& s) {
    h = totalSecond / 3600;
    m = totalSecond / 60 - h * 60;
    s = totalSecond % 60;
}

std::vector<std::string> SystemHelper::fsplit(std::string_view src, char delim) {
    return fsplit(src, std::string_view(&delim, 1));
}

std::vector<std::string> SystemHelper::fsplit(std::string_view src, std::string_view delim) {
    std::vector<std::string> out;
    size_t start = 0;
    // An empty delimiter would match everywhere without moving on; it cuts nothing.
    if (!delim.empty()) {
        for (size_t i; (i = src.find(delim, start)) != std::string_view::npos; start = i + delim.size())
            out.emplace_back(src.substr(start, i - start));
    }
    // After a trailing delimiter start equals the length, and substr then yields an empty piece:
    // "a," gives "a" and "".
    out.emplace_back(src.substr(start));
    return out;
}

// The order of the list decides, not the position in the text. With "," before ";", the text
// "a;b,c" is cut at the comma first and gives "a;b" and "c"; the semicolon is then behind start
// and stays uncut.
std::vector<std::string> SystemHelper::fsplit(std::string_view src, const std::vector<std::string>& delims) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = std::string_view::npos;
        size_t len = 0;
        for (const auto& d : delims) {
            // An empty delimiter would be found at start with length 0, and the loop would never
            // move on.
            if (d.empty()) continue;
            auto i = src.find(d, start);
            if (i != std::string_view::npos) {
                at = i;
                len = d.size();
                break;
            }
        }
        if (at == std::string_view::npos) break;
        out.emplace_back(src.substr(start, at - start));
        start = at + len;
    }
    out.emplace_back(src.substr(start));
    return out;
}

}  // namespace Corvex
