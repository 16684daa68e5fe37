#pragma once
// Texts of the string table by id in the app language, composite-formatted texts, rich-text colours and
// the season pass's remaining time.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Math/Color.h"
#include "Engine/Time/TextFormat.h"
#include "Engine/Time/TimeSpan.h"
#include "Scripts/Local/eString.h"

class StringHelper {
public:
    static std::string get(int stringid);
    static std::string get(eString stringid) { return get(static_cast<int>(stringid)); }
    // The text used as a composite format ("{0}", "{1}" ...) filled with the values.
    static std::string get(int stringid, std::initializer_list<Engine::FormatArg> args);
    static std::string get(eString stringid, std::initializer_list<Engine::FormatArg> args) {
        return get(static_cast<int>(stringid), args);
    }
    static std::string get(int stringid, std::span<const Engine::FormatArg> args);

    // "<color=#hex>text</color>"; a colour is written RRGGBB in uppercase from its 8-bit channels.
    static std::string getRichText(std::string_view hexColor, std::string_view text);
    static std::string getRichText(Engine::Color color, std::string_view text);

    // Strings 50202 (days, hours), 50203 (hours, minutes), 50204 (minutes, seconds) or 50205 (seconds):
    // the first whose leading unit is above 0.
    static std::string getSeasonPassRemainingTime(Engine::TimeSpan time);
};
