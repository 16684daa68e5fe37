#pragma once
// What the game asks of its platform services through GameServices. The game installs the real ones at
// start-up (sound, analytics, ads, screens); tests install recorders or fakes.
#include <cstdint>
#include <string>
#include <string_view>

#include "Scripts/Services/SoundType.h"

// SoundManager.play, with the callers' defaults for an effect.
struct SoundPlay {
    int resId = 0;
    SoundType type = SoundType::SE;
    float prevFadeOut = 0.0f;
    float curFadeIn = 0.0f;
    bool loop = false;
    int sameCount = 3;
};

class ISoundService {
public:
    virtual ~ISoundService() = default;
    virtual void play(const SoundPlay& play) = 0;
    virtual void setActiveBgm(bool active) = 0;
    virtual void setActiveSE(bool active) = 0;
    // Everything sounding holds while a full-screen ad shows, and goes on after it.
    virtual void pauseAll() = 0;
    virtual void unPauseAll() = 0;
};

// AnalyticsManager's logging; the service picks the buckets of the user properties.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // An empty parameter name logs the event without a parameter.
    virtual void logEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) = 0;
    virtual void setUserPropertyGold(int64_t gold) = 0;
    virtual void setUserPropertyCaughtFish(int64_t count) = 0;
    virtual void setUserPropertyUpgrade(std::string_view propertyName, int level) = 0;
};

class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;
    virtual void setLeaderboard(long long caughtFishCount) = 0;
};

// The ad manager's stored no-ads flag.
class IAdsService {
public:
    virtual ~IAdsService() = default;
    virtual void setNoAds(bool noAds) = 0;
};

// The screens the platform services put up: the text toast and the default loading screen.
class IPlatformScreens {
public:
    virtual ~IPlatformScreens() = default;
    virtual void openToastWindow(const std::string& desc, float closeDelay, bool closeByTouch) = 0;
    virtual void showLoadingDefault(bool allowHide) = 0;
    virtual void stopLoadingDefault(bool immediate) = 0;
};
