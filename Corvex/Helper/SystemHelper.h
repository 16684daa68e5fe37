#pragma once
// Time, text and environment questions: conversions, the plain text splitter for table cells, number and
// collection texts for logs, and the names of an enumeration. The list helpers pickRand, shuffle and swap come
// from SystemHelperRandom.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemHelperRandom.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Time/DateTime.h"

namespace Corvex {

class SystemHelper : public SystemHelperRandom {
public:
    // True unless the platform reports the network as not reachable (carrier or local network both count).
    static bool isInternetReachable();

    // The device's local clock now (these helpers never use the tamper-resistant clock).
    static Engine::DateTime localNow();
    // True while now <= the moment of `tick` (the moment itself still cools).
    static bool isCoolTime(int64_t tick);
    // Seconds from nowTime to the moment the stored invariant text names, negative when past; 0 for an
    // empty text, and 0 with an error line for a text that is not a date-time.
    static float getRemainSecondFromNow(std::string_view t, Engine::DateTime nowTime);
    static Engine::DateTime getDateTimeAfterNow(float second, Engine::DateTime nowTime);
    // Week number of today: weeks start on Sunday and week 1 is the one holding January 1.
    static int getWeekOfYear();
    static int getWeekOfYear(Engine::DateTime day);

    // Seconds with millisecond resolution: (tick / 10000 truncated) / 1000.
    static float tickToMS(int64_t tick);
    static int hourToSecond(int hour);
    static int secondToMinute(int second) { return second / 60; }
    static int minuteToHour(int minute) { return minute / 60; }
    static void secondToTime(int totalSecond, int& h, int& m, int& s);

    // "{0:#,##0}" when isDigit (group commas, halves away from zero), else the plain "{0}" text.
    template <class T>
    static std::string toStr(const T& value, bool isDigit) {
        return isDigit ? format("{0:#,##0}", value) : format("{0}", value);
    }

    // One trace line: "title : " then "element separator " for each element.
    template <class List>
    static void toStr(std::string_view title, const List& list, std::string_view seperator) {
        if (!Console::isActive(Console::eLevel::Trace)) return;
        std::string text = format("{0} : ", title);
        for (const auto& e : list) text += format("{1} {0} ", seperator, e);
        Console::trace(FormatArg(text));
    }

    // One trace line: "title : " then "key, value / " for each pair.
    template <class Map>
        requires requires(const Map& m) { m.begin()->second; }
    static void toStr(std::string_view title, const Map& map) {
        if (!Console::isActive(Console::eLevel::Trace)) return;
        std::string text = format("{0} : ", title);
        for (const auto& [k, v] : map) text += format("{0}, {1} / ", k, v);
        Console::trace(FormatArg(text));
    }

    // Names of the enumeration's values in ascending order of their values read as unsigned numbers.
    template <class E>
    static std::vector<std::string> enumToStrings() {
        auto values = Engine::enumValues<E>();
        using U = std::make_unsigned_t<std::underlying_type_t<E>>;
        std::stable_sort(values.begin(), values.end(), [](E a, E b) {
            return static_cast<U>(static_cast<std::underlying_type_t<E>>(a)) <
                   static_cast<U>(static_cast<std::underlying_type_t<E>>(b));
        });
        std::vector<std::string> out;
        out.reserve(values.size());
        for (E e : values) out.emplace_back(Engine::enumName(e));
        return out;
    }

    // Cuts at every delimiter; empty pieces stay, so n delimiters give n + 1 pieces.
    static std::vector<std::string> fsplit(std::string_view src, char delim);
    static std::vector<std::string> fsplit(std::string_view src, std::string_view delim);
    // Tries the delimiters in order at each position and cuts at the first one found anywhere ahead.
    static std::vector<std::string> fsplit(std::string_view src, const std::vector<std::string>& delims);
};

}  // namespace Corvex
