#pragma once
// The remote-configuration keys and their code defaults, registered in this order at start-up.
#include <string>
#include <utility>
#include <vector>

class RemoteKeys {
public:
    static constexpr const char* TROASMinimumRevenue = "TROAS_MinimumRevenue";
    static constexpr const char* NewbiePackage = "NewbiePackage_Activate";
    static constexpr const char* GraywhalePackage = "GraywhalePackage_Activate";
    static constexpr const char* LeviathanPackage = "LeviathanPackage_Activate";
    static constexpr const char* PVPPacketVersionUpdateMessage = "PVP_Packet_Version_Update_Message";
    static constexpr const char* PVPNotAvailableMessage = "PVP_Not_Available_Message";
    static constexpr const char* InterstitialFishingSuccessCount = "Interstitial_FishingSuccessCount";
    static constexpr const char* HatcheryEvent = "HatcheryEvent";
    static constexpr const char* HalloweenFishActivate = "HalloweenFish_Activate";
    static constexpr const char* ChristmasFishActivate = "ChristmasFish_Activate";

    static constexpr const char* kHalloweenSettingPath = "Settings/HalloweenRemoteSetting";
    static constexpr const char* kChristmasSettingPath = "Settings/ChristmasRemoteSetting";

    // Key and default as the service's text; the seasonal defaults are the whole texts of their settings
    // assets, read now ("" with an error line when an asset is missing).
    static std::vector<std::pair<std::string, std::string>> defaults();
};
