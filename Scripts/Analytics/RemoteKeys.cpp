/*
 * Builds the list of remote defaults, eight written in the code and two read from settings assets.
 */
#include "Scripts/Analytics/RemoteKeys.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/Resources.h"

namespace {
std::string settingText(const char* path) {
    // A missing asset and a load without a result both become nullopt and share one error path.
    auto text = Engine::Resources::exists(path) ? Engine::Resources::loadText(path) : std::nullopt;
    if (!text) {
        Corvex::Console::error("Remote setting {0} is missing", path);
        return {};
    }
    return *text;
}
}  // namespace

// A missing asset never drops its key, so the list keeps its ten entries.
std::vector<std::pair<std::string, std::string>> RemoteKeys::defaults() {
    return {
        {TROASMinimumRevenue, "0.01"},
        {NewbiePackage, "false"},
        {GraywhalePackage, "false"},
        {LeviathanPackage, "false"},
        {PVPPacketVersionUpdateMessage, "2"},
        {PVPNotAvailableMessage, "false"},
        {InterstitialFishingSuccessCount, "5"},
        {HatcheryEvent, "false"},
        {HalloweenFishActivate, settingText(kHalloweenSettingPath)},
        {ChristmasFishActivate, settingText(kChristmasSettingPath)},
    };
}
