#pragma once
// Reads a seasonal fish switch of the remote configuration ("HalloweenFish_Activate",
// "ChristmasFish_Activate", each an AnniversaryFishRemoteSetting). A value that does not read as that
// record gives way to the default shipped with the game ("Settings/HalloweenRemoteSetting",
// "Settings/ChristmasRemoteSetting") instead of failing; without a readable default the switch is off with
// no fish, which removes nothing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Scripts/Analytics/AnniversaryFishRemoteSetting.h"
#include "Scripts/Analytics/RemoteKeys.h"

class SeasonalFishSwitch {
public:
    static constexpr const char* kHalloweenKey = RemoteKeys::HalloweenFishActivate;
    static constexpr const char* kChristmasKey = RemoteKeys::ChristmasFishActivate;
    static constexpr const char* kHalloweenDefaultPath = RemoteKeys::kHalloweenSettingPath;
    static constexpr const char* kChristmasDefaultPath = RemoteKeys::kChristmasSettingPath;

    // The key's remote value, else its shipped default, else off.
    static AnniversaryFishRemoteSetting read(std::string_view key, std::string_view defaultPath);

    // Where the values come from; none (the default): the game's remote configuration, where an empty
    // text is no value. Tests install their own.
    using TextSource = std::function<std::optional<std::string>(std::string_view key)>;
    static void setTextSource(TextSource source);
};
