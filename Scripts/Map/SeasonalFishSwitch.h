#pragma once
// A seasonal fish switch of the remote configuration ("HalloweenFish_Activate", "ChristmasFish_Activate"):
// {"activate": bool, "fishIds": [int, ...]}. While it is off, the listed fish are kept off the fishing
// fields. A value that does not read as that record gives way to the default shipped with the game
// ("Settings/HalloweenRemoteSetting", "Settings/ChristmasRemoteSetting"); without a readable default the
// switch is off with no fish, which removes nothing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SeasonalFishSwitch {
public:
    static constexpr const char* kHalloweenKey = "HalloweenFish_Activate";
    static constexpr const char* kChristmasKey = "ChristmasFish_Activate";
    static constexpr const char* kHalloweenDefaultPath = "Settings/HalloweenRemoteSetting";
    static constexpr const char* kChristmasDefaultPath = "Settings/ChristmasRemoteSetting";

    bool activate = false;
    std::vector<int> fishIds;

    // None for text that is not the record (not JSON, a member missing or of another kind).
    static std::optional<SeasonalFishSwitch> parse(std::string_view text);
    // The key's remote value, else its shipped default, else off.
    static SeasonalFishSwitch read(std::string_view key, std::string_view defaultPath);
    // True when the switch keeps this fish off the field.
    bool removes(int fishTableId) const;

    // Where the remote values come from (the remote-configuration service installs its text lookup);
    // none: every key answers its shipped default.
    using TextSource = std::function<std::optional<std::string>(std::string_view key)>;
    static void setTextSource(TextSource source);
};
