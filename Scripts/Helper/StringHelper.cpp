#include "Scripts/Helper/StringHelper.h"

#include <cstdio>
#include <vector>

#include "Scripts/Local/LocalManager.h"

std::string StringHelper::get(int stringid) { return LocalManager::instance()->getText(stringid); }

std::string StringHelper::get(int stringid, std::initializer_list<Engine::FormatArg> args) {
    const std::vector<Engine::FormatArg> values(args);
    return Engine::TextFormat::format(get(stringid), std::span<const Engine::FormatArg>(values));
}

std::string StringHelper::getRichText(std::string_view hexColor, std::string_view text) {
    return "<color=#" + std::string(hexColor) + ">" + std::string(text) + "</color>";
}

std::string StringHelper::getRichText(Engine::Color color, std::string_view text) {
    const Engine::Color32 c(color);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", c.r, c.g, c.b);
    return getRichText(std::string_view(hex, 6), text);
}

std::string StringHelper::getSeasonPassRemainingTime(Engine::TimeSpan time) {
    if (time.days() > 0) return get(50202, {time.days(), time.hours()});
    if (time.hours() > 0) return get(50203, {time.hours(), time.minutes()});
    if (time.minutes() > 0) return get(50204, {time.minutes(), time.seconds()});
    return get(50205, {time.seconds()});
}
