/*
 * Fetches table texts by id through LocalManager and fills their placeholders; the overloads with
 * arguments meet in the span version.
 */
#include "Scripts/Helper/StringHelper.h"

#include <cstdio>

#include "Scripts/Local/LocalManager.h"

std::string StringHelper::get(int stringid) { return LocalManager::instance()->getText(stringid); }

std::string StringHelper::get(int stringid, std::initializer_list<Engine::FormatArg> args) {
    return get(stringid, std::span<const Engine::FormatArg>(args.begin(), args.size()));
}

std::string StringHelper::get(int stringid, std::span<const Engine::FormatArg> args) {
    return Engine::TextFormat::format(get(stringid), args);
}

std::string StringHelper::getRichText(std::string_view hexColor, std::string_view text) {
    return "<color=#" + std::string(hexColor) + ">" + std::string(text) + "</color>";
}

std::string StringHelper::getRichText(Engine::Color color, std::string_view text) {
    // Going to 8-bit channels first keeps each one at two hex digits. Alpha is not written, so
    // opaque and transparent red both give "FF0000".
    const Engine::Color32 c(color);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", c.r, c.g, c.b);
    return getRichText(std::string_view(hex, 6), text);
}

std::string StringHelper::getSeasonPassRemainingTime(Engine::TimeSpan time) {
    // Smaller units are dropped: 1 day 2 hours 30 minutes uses 50202 with 1 and 2. A zero span
    // falls through to 50205 with 0.
    if (time.days() > 0) return get(50202, {time.days(), time.hours()});
    if (time.hours() > 0) return get(50203, {time.hours(), time.minutes()});
    if (time.minutes() > 0) return get(50204, {time.minutes(), time.seconds()});
    return get(50205, {time.seconds()});
}
