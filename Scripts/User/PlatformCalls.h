#pragma once
// What the player modules ask of the sound, analytics, ads and games services. Each service installs its
// call when it starts; until then a call is recorded (tests read the record) and does nothing else.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class PlatformCalls {
public:
    enum class eSoundType : int { Bgm = 0, SE = 1 };

    struct SoundPlay {
        int resId = 0;
        eSoundType type = eSoundType::SE;
        float prevFadeOut = 0.0f;
        float curFadeIn = 0.0f;
        bool loop = false;
        int sameCount = 0;
    };
    struct Record {
        std::vector<SoundPlay> sounds;
        std::vector<int64_t> goldProperties;
        std::vector<int64_t> caughtFishProperties;
        std::vector<bool> noAds;
    };

    using PlaySound = std::function<void(const SoundPlay&)>;
    using SetUserPropertyGold = std::function<void(int64_t gold)>;
    using SetUserPropertyCaughtFish = std::function<void(int64_t count)>;
    using SetNoAds = std::function<void(bool noAds)>;

    // SoundManager.play
    static void playSound(const SoundPlay& play);
    // AnalyticsManager.setUserPropertyGold / setUserPropertyCaughtFish
    static void setUserPropertyGold(int64_t gold);
    static void setUserPropertyCaughtFish(int64_t count);
    // The ad manager's stored no-ads flag.
    static void setNoAds(bool noAds);

    // An empty function goes back to recording.
    static void install(PlaySound playSound);
    static void install(SetUserPropertyGold setGold, SetUserPropertyCaughtFish setCaughtFish);
    static void install(SetNoAds setNoAds);

    static const Record& record();
    static void clearRecord();
};
