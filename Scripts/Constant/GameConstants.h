#pragma once
// Game-wide names and addresses. The addresses and the test device id are build settings
// (CMake cache values TIDECREST_FACEBOOK_URL, TIDECREST_DISCORD_URL_EN/_KR/_JP, TIDECREST_AD_TEST_DEVICE_ID).
#include <string>
#include <string_view>

class GameConstants {
public:
    static constexpr std::string_view SaveFileName = "TidecrestData_001";
    static constexpr std::string_view SavePlayedTimeFileName = "TidecrestPlayedTime_001";
    static constexpr std::string_view SaveRestoreFileName = "TidecrestRestore_001";

    static const std::string AdTestDeviceId;
    static const std::string FacebookUrl;
    static const std::string DiscordUrl_En;
    static const std::string DiscordUrl_Kr;
    static const std::string DiscordUrl_Jp;

    // The persistent data folder followed by "/Screenshot_Tidecrest.png".
    static std::string ScreenShotPath();
};
