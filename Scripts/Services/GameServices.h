#pragma once
// The one registry through which the game reaches its neighbours and platform services: the game flow, the
// UI shell's window openers, sound, analytics, the leaderboard, the ads manager and the service screens, and
// what the scene changes, the window manager, the consent scene and the aquarium ask of their neighbours.
// (The back key's holds are asked all at once: GameWindowFlow::backKeyHeld in IGameWindowFlow.h.)
// Each service is installed with a ScopedService that takes it out again when it goes (the game installs
// the real ones at start-up, tests their recorders). Until one is installed the lookups answer none and the
// calls do nothing: nothing is recorded or kept here.
#include <cstdint>
#include <string_view>

#include "Scripts/Services/PlatformServiceInterfaces.h"
#include "Corvex/Pattern/ServiceSlot.h"

class IAppTrackerFlow;
class IAquariumTouch;
class IFishingFlow;
class IFishingWindows;
class IGameFlow;
class IGameUIManager;
class IGameWindowPlatform;
class ILoadingFlow;
class IPlayerState;
class ISingleGameSession;
class ISummonService;
class ITutorialState;
class ISessionPopups;
class ISocialLogin;
class IGameHud;
class IPVPRoomKeeper;

class GameServices {
public:
    static IGameFlow* gameFlow() { return ServiceSlot<IGameFlow>::current(); }
    static IGameUIManager* uiManager() { return ServiceSlot<IGameUIManager>::current(); }
    static ISoundService* sound() { return ServiceSlot<ISoundService>::current(); }
    static IAnalyticsService* analytics() { return ServiceSlot<IAnalyticsService>::current(); }
    static ILeaderboardService* leaderboard() { return ServiceSlot<ILeaderboardService>::current(); }
    static IAdsService* ads() { return ServiceSlot<IAdsService>::current(); }
    static IPlatformScreens* screens() { return ServiceSlot<IPlatformScreens>::current(); }
    static ISummonService* summon() { return ServiceSlot<ISummonService>::current(); }
    static IPlayerState* player() { return ServiceSlot<IPlayerState>::current(); }
    static IFishingFlow* fishingFlow() { return ServiceSlot<IFishingFlow>::current(); }
    static IFishingWindows* fishingWindows() { return ServiceSlot<IFishingWindows>::current(); }
    static ISingleGameSession* singleGameSession() { return ServiceSlot<ISingleGameSession>::current(); }
    static ITutorialState* tutorial() { return ServiceSlot<ITutorialState>::current(); }
    static ISessionPopups* sessionPopups() { return ServiceSlot<ISessionPopups>::current(); }
    static IGameHud* gameHud() { return ServiceSlot<IGameHud>::current(); }
    static ILoadingFlow* loadingFlow() { return ServiceSlot<ILoadingFlow>::current(); }
    static IGameWindowPlatform* gameWindowPlatform() { return ServiceSlot<IGameWindowPlatform>::current(); }
    static IAppTrackerFlow* appTrackerFlow() { return ServiceSlot<IAppTrackerFlow>::current(); }
    static IAquariumTouch* aquariumTouch() { return ServiceSlot<IAquariumTouch>::current(); }
    static ISocialLogin* socialLogin() { return ServiceSlot<ISocialLogin>::current(); }
    static IPVPRoomKeeper* pvpRoomKeeper() { return ServiceSlot<IPVPRoomKeeper>::current(); }

    // AnalyticsManager.logEvent
    static void logEvent(std::string_view name);
    static void logEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue);
    // AnalyticsManager.setUserPropertyGold / setUserPropertyCaughtFish / setUserPropertyUpgrade
    static void setUserPropertyGold(int64_t gold);
    static void setUserPropertyCaughtFish(int64_t count);
    static void setUserPropertyUpgrade(std::string_view propertyName, int level);
    // GameSocialManager.setLeaderboard
    static void setLeaderboard(long long caughtFishCount);
    // SoundManager.play / setActiveBgm / setActiveSE
    static void playSound(const SoundPlay& play);
    static void setActiveBgm(bool active);
    static void setActiveSE(bool active);
    // The ad manager's stored no-ads flag.
    static void setNoAds(bool noAds);
};
