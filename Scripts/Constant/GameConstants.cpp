/*
 * Turns build-time macros into the strings the game reads, with a fallback for each macro the
 * build leaves undefined. A value given by the build must be a quoted literal, since it
 * initialises a std::string directly.
 */
#include "Scripts/Constant/GameConstants.h"

#include "Engine/Core/Paths.h"

// Defaults for builds that set none of the values.
#ifndef TIDECREST_AD_TEST_DEVICE_ID
#define TIDECREST_AD_TEST_DEVICE_ID "00000000000000000000000000000000"
#endif
#ifndef TIDECREST_FACEBOOK_URL
#define TIDECREST_FACEBOOK_URL "https://tidecrest.example/community"
#endif
#ifndef TIDECREST_DISCORD_URL_EN
#define TIDECREST_DISCORD_URL_EN "https://tidecrest.example/chat/en"
#endif
#ifndef TIDECREST_DISCORD_URL_KR
#define TIDECREST_DISCORD_URL_KR "https://tidecrest.example/chat/kr"
#endif
#ifndef TIDECREST_DISCORD_URL_JP
#define TIDECREST_DISCORD_URL_JP "https://tidecrest.example/chat/jp"
#endif

// Built during static initialisation, whose order between source files is not fixed, so another
// file's static initialiser must not read these.
const std::string GameConstants::AdTestDeviceId = TIDECREST_AD_TEST_DEVICE_ID;
const std::string GameConstants::FacebookUrl = TIDECREST_FACEBOOK_URL;
const std::string GameConstants::DiscordUrl_En = TIDECREST_DISCORD_URL_EN;
const std::string GameConstants::DiscordUrl_Kr = TIDECREST_DISCORD_URL_KR;
const std::string GameConstants::DiscordUrl_Jp = TIDECREST_DISCORD_URL_JP;

// The folder is asked for on each call, not at start-up.
std::string GameConstants::ScreenShotPath() { return Engine::Paths::dataDir() + "/Screenshot_Tidecrest.png"; }
