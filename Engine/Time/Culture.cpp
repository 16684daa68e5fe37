/*
 * Maps locale names to a small set of number and calendar conventions and computes week numbers
 * from them. Raw names are first brought to one spelling, then matched by language, with the
 * region deciding only in a few cases. The current culture is read from the environment on first
 * use and cached under a mutex until it is set or reset; callers get a copy, so they need no lock
 * afterwards.
 */
#include "Engine/Time/Culture.h"

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace Engine {

namespace {
std::mutex g_mutex;
std::optional<Culture> g_current;

Culture make(std::string name, std::string group, std::string decimal, DayOfWeek first, CalendarWeekRule rule) {
    return Culture{std::move(name), std::move(group), std::move(decimal), first, rule};
}

// Language and region from "ko_KR.UTF-8", "ko-KR", "de".
std::string normalise(std::string_view raw) {
    std::string out;
    for (char c : raw) {
        // Encoding and modifier are cut off: "de_DE.UTF-8" and "de_DE@euro" both end as "de-DE".
        if (c == '.' || c == '@') break;
        out += c == '_' ? '-' : c;
    }
    size_t dash = out.find('-');
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        out[i] = static_cast<char>(dash != std::string::npos && i > dash ? std::toupper(c) : std::tolower(c));
    }
    return out;
}

Culture fromEnvironment() {
    // The first variable that is set and not empty decides, even when byName does not know its
    // value; later ones are then not consulted.
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) {
            std::string n = normalise(v);
            if (n == "c" || n == "posix") return Culture::invariant();
            return Culture::byName(n);
        }
    }
    return Culture::invariant();
}

int weekFirstDay(DateTime date, DayOfWeek first) {
    int dayOfYear = date.dayOfYear() - 1;
    // Steps back from the date's weekday to that of January 1. For Friday 2024-03-01, dayOfYear is
    // 60, and (5 - 60 % 7 + 7) % 7 = 1, a Monday. With Sunday first the offset is 1, so the week
    // is (60 + 1) / 7 + 1 = 9.
    int jan1 = (static_cast<int>(date.dayOfWeek()) - dayOfYear % 7 + 7) % 7;
    int offset = (jan1 - static_cast<int>(first) + 7) % 7;
    return (dayOfYear + offset) / 7 + 1;
}

// Weeks whose first week is the first one with at least `fullDays` days in the year.
int weekFullDays(DateTime date, DayOfWeek first, int fullDays) {
    int dayOfYear = date.dayOfYear() - 1;
    int dayForJan1 = static_cast<int>(date.dayOfWeek()) - dayOfYear % 7;
    int offset = (static_cast<int>(first) - dayForJan1 + 14) % 7;
    // The offset is the number of days before the year's first `first` weekday. When those days
    // are numerous enough they form week 1 themselves, so counting starts up to six days before
    // January 1.
    if (offset != 0 && offset >= fullDays) offset -= 7;
    int day = dayOfYear - offset;
    if (day >= 0) return day / 7 + 1;
    // The last week of the previous year.
    if (date.year() == 1) return 1;
    // Recurses once at most, since December 31 always lies past the offset. Friday 2021-01-01 with
    // Monday first and four days has offset 3 and day -3; 2020-12-31 then gives offset 5 - 7 = -2,
    // day 367 and week 53.
    return weekFullDays(date.date().addDays(-(dayOfYear + 1)), first, fullDays);
}
}  // namespace

const Culture& Culture::invariant() {
    static const Culture c;
    return c;
}

Culture Culture::byName(std::string_view raw) {
    std::string name = normalise(raw);
    std::string language = name.substr(0, name.find('-'));
    using R = CalendarWeekRule;
    using D = DayOfWeek;
    // Must come before the language test, which would turn en-GB into en-US.
    if (name == "en-GB") return make("en-GB", ",", ".", D::Monday, R::FirstFourDayWeek);
    if (language == "en") return make("en-US", ",", ".", D::Sunday, R::FirstDay);
    if (language == "ko") return make("ko-KR", ",", ".", D::Sunday, R::FirstDay);
    if (language == "ja") return make("ja-JP", ",", ".", D::Sunday, R::FirstDay);
    if (language == "zh") return make(name == "zh-TW" ? "zh-TW" : "zh-CN", ",", ".", name == "zh-TW" ? D::Sunday : D::Monday, R::FirstDay);
    if (language == "de") return make("de-DE", ".", ",", D::Monday, R::FirstFourDayWeek);
    if (language == "fr") return make("fr-FR", "\xE2\x80\xAF", ",", D::Monday, R::FirstFourDayWeek);
    if (language == "es") return make("es-ES", ".", ",", D::Monday, R::FirstFourDayWeek);
    if (language == "pt") return make(name == "pt-PT" ? "pt-PT" : "pt-BR", name == "pt-PT" ? "\xC2\xA0" : ".", ",", D::Sunday, R::FirstDay);
    if (language == "ru") return make("ru-RU", "\xC2\xA0", ",", D::Monday, R::FirstFourDayWeek);
    return invariant();
}

Culture Culture::current() {
    std::lock_guard lock(g_mutex);
    if (!g_current) g_current = fromEnvironment();
    return *g_current;
}

void Culture::setCurrent(const Culture& culture) {
    std::lock_guard lock(g_mutex);
    g_current = culture;
}

void Culture::resetCurrent() {
    std::lock_guard lock(g_mutex);
    g_current.reset();
}

int Culture::weekOfYear(DateTime date) const {
    switch (weekRule) {
        case CalendarWeekRule::FirstFullWeek: return weekFullDays(date, firstDayOfWeek, 7);
        case CalendarWeekRule::FirstFourDayWeek: return weekFullDays(date, firstDayOfWeek, 4);
        default: return weekFirstDay(date, firstDayOfWeek);
    }
}

}  // namespace Engine
