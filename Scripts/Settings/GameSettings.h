/*
 * Groups the tunables into nested structs, one per area, and holds one of each in a single
 * settings object. SettingsAsset builds that object on the first instance() call: the initialisers
 * below apply first, then the JSON found at kPath is read over them. The accessors hand out const
 * references, and app is also available for writing because its language is set at run time. Where
 * picking a value takes logic, the struct declares a method beside its fields.
 */
#pragma once
// Tunable values read all over the game ("Settings/GameSettings"). The member initialisers are the code
// defaults; the asset overrides what it sets.
#include <string>
#include <vector>

#include "Corvex/Type/Int2.h"
#include "Corvex/Type/MinMax.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Constant/eLanguage.h"
#include "Scripts/Settings/SettingsAsset.h"

// Passing itself as the template argument gives this class its own cached instance. load() starts
// from a default-constructed object and setInstance() copies one, so the class has to stay
// default-constructible and copyable.
class GameSettings : public SettingsAsset<GameSettings> {
public:
    // SettingsAsset::instance() reads this as T::kPath, so the name is part of the contract with
    // the base class.
    static constexpr const char* kPath = "Settings/GameSettings";

    struct Fishing {
        struct Trajectory {
            float angle = 45.0f;
            int segment = 30;
            // Names the members for the JSON side. A new field has to be added to this list as
            // well as declared, or the asset has no way to set it.
            TIDECREST_JSON_FIELDS(Trajectory, angle, segment)
        };
        struct FishingLine {
            float defaultFishLineDistance = 1.54f;
            float lineRendererStartWidth = 0.02f;
            float lineRendererEndWidth = 0.02f;
            float stiffness = 100.0f;
            float friction = 1.0f;
            float particleInterval = 0.001f;
            int particleCount = 20;
            // Pulls straight down the y axis, at a tenth of the everyday 9.8.
            Engine::Vector3 gravity{0.0f, -0.98f, 0.0f};
            TIDECREST_JSON_FIELDS(FishingLine, defaultFishLineDistance, lineRendererStartWidth, lineRendererEndWidth,
                                  stiffness, friction, particleInterval, particleCount, gravity)
        };
        struct FishingHook {
            float hookingSpeed = 5.0f;
            TIDECREST_JSON_FIELDS(FishingHook, hookingSpeed)
        };
        // The defaults are all zero, alpha included, so a grade the asset leaves out stays fully
        // transparent.
        struct BaitGradeColor {
            Engine::Color grade0{0, 0, 0, 0};
            Engine::Color grade1{0, 0, 0, 0};
            Engine::Color grade2{0, 0, 0, 0};
            Engine::Color grade3{0, 0, 0, 0};
            Engine::Color grade4{0, 0, 0, 0};
            // Hook colour by bait size.
            Engine::Color getColor(eSizeType sizeType) const;
            TIDECREST_JSON_FIELDS(BaitGradeColor, grade0, grade1, grade2, grade3, grade4)
        };
        struct BuffTextColor {
            Engine::Color rodBuffColor{0, 0, 0, 0};
            TIDECREST_JSON_FIELDS(BuffTextColor, rodBuffColor)
        };
        // Declared for the water line; no settings member holds one.
        struct Water {
            float waterSurfaceY = 0.0f;
        };

        Trajectory trajectory;
        FishingLine fishingLine;
        FishingHook fishingHook;
        BaitGradeColor baitGradeColor;
        BuffTextColor buffTextColor;
        TIDECREST_JSON_FIELDS(Fishing, trajectory, fishingLine, fishingHook, baitGradeColor, buffTextColor)
    };

    struct App {
        // Holds En or the asset's value only until initialize() runs, which replaces either with
        // the device language.
        eLanguage language = eLanguage::En;
        std::string privacyUrl;
        // Takes the device language.
        void setLanguage();
        TIDECREST_JSON_FIELDS(App, language, privacyUrl)
    };

    struct Msg {
        int oneTimeProcessCount = 50;
        TIDECREST_JSON_FIELDS(Msg, oneTimeProcessCount)
    };

    struct RealServer {
        enum class eType : int { Development = 0, Staging = 1, Production = 2 };
        struct Url {
            std::string development;
            std::string staging;
            std::string production;
            TIDECREST_JSON_FIELDS(Url, development, staging, production)
        };
        struct Crypt {
            bool enable = false;
            std::string iv;
            std::string key;
            TIDECREST_JSON_FIELDS(Crypt, enable, iv, key)
        };
        // Counts in debug mode only: getUrl() does not look at it otherwise, so setting Staging
        // here has no effect on a normal run.
        eType type = eType::Development;
        Url url;
        Crypt crypt;
        // Production outside debug mode; in debug mode the address of `type`.
        std::string getUrl() const;
        TIDECREST_JSON_FIELDS(RealServer, type, url, crypt)
    };

    struct Social {
        struct Facebook {
            int friendLimit = 20;
            TIDECREST_JSON_FIELDS(Facebook, friendLimit)
        };
        Facebook facebook;
        TIDECREST_JSON_FIELDS(Social, facebook)
    };

    struct DynamicLink {
        struct Android {
            std::string packageName;
            // marketUrl() puts packageName in place of {0}, so a scheme set by the asset has to
            // keep that placeholder.
            std::string marketScheme = "https://play.google.com/store/apps/details?id={0}";
            std::string marketUrl() const;
            TIDECREST_JSON_FIELDS(Android, packageName, marketScheme)
        };
        struct IOS {
            std::string bundleId;
            std::string appStoreId;
            // Filled with appStoreId, not bundleId: an id of 123 makes the address end in "id123".
            std::string storeScheme = "https://apps.apple.com/app/id{0}";
            std::string storeUrl() const;
            TIDECREST_JSON_FIELDS(IOS, bundleId, appStoreId, storeScheme)
        };
        std::string urlPrefix;
        std::string deepLink;
        Android android;
        IOS ios;
        TIDECREST_JSON_FIELDS(DynamicLink, urlPrefix, deepLink, android, ios)
    };

    struct Survival {
        struct Profile {
            int otherCount = 11;
            float otherScale = 0.9f;
            Engine::Color otherFrameColor{0.5f, 0.5f, 0.5f, 1.0f};
            // A yellow: full red, 235/255 or about 0.92 green, and 4/255 or about 0.016 blue.
            Engine::Color myFrameColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
            TIDECREST_JSON_FIELDS(Profile, otherCount, otherScale, otherFrameColor, myFrameColor)
        };
        struct Join {
            int playersByProfile = 9;
            float recruitPlayerTime = 0.01f;
            TIDECREST_JSON_FIELDS(Join, playersByProfile, recruitPlayerTime)
        };
        struct Round {
            struct EliminateProfile {
                int profileCount = 0;
                Corvex::Int2 playerCounts;  // fewest and most eliminated players, both included
                bool isInPlayerCount(int players) const;
                TIDECREST_JSON_FIELDS(EliminateProfile, profileCount, playerCounts)
            };
            // Order matters where ranges overlap, since the first match wins. With 2 profiles for
            // 1-3 players followed by 5 profiles for 3-10, three eliminated players give 2. The
            // list is empty by default, and then getEliminateProfiles() answers 0.
            std::vector<EliminateProfile> eliminateProfiles;
            float eliminateProfileMoveTime = 1.0f;
            // The asset stores this as an object with "min" and "max"; if it gives just one of
            // them, the other keeps the value here.
            Corvex::MinMax eliminateProfileWaitTime{0.1f, 0.3f};
            // The profile count of the first entry covering the count; 0 when none does.
            int getEliminateProfiles(int eliminatePlayers) const;
            TIDECREST_JSON_FIELDS(Round, eliminateProfiles, eliminateProfileMoveTime, eliminateProfileWaitTime)
        };
        struct GainStarEvent {
            float moveSpeed = 4.0f;
            Engine::Vector3 centerScaleRange{9.0f, 9.0f, 0.0f};
            Engine::Vector3 centerTRange{0.2f, 0.3f, 0.0f};
            // The larger value comes first, x being 160 and y -160, so code using this pair cannot
            // take x as the lower end.
            Corvex::Int2 centerPositionAngle{160, -160};
            TIDECREST_JSON_FIELDS(GainStarEvent, moveSpeed, centerScaleRange, centerTRange, centerPositionAngle)
        };
        Profile profile;
        Join join;
        Round round;
        GainStarEvent gainStarEvent;
        TIDECREST_JSON_FIELDS(Survival, profile, join, round, gainStarEvent)
    };

    struct Notification {
        int thresholdTime = 12;
        int preThresholdHour = 6;
        int postThresholdDay = 1;
        // Counted in hours, unlike the day field above: 24 is one day and 72 is three.
        int seasonPassMinLeftHour = 24;
        int seasonPassMaxLeftHour = 72;
        TIDECREST_JSON_FIELDS(Notification, thresholdTime, preThresholdHour, postThresholdDay, seasonPassMinLeftHour,
                              seasonPassMaxLeftHour)
    };

    struct Ads {
        struct FishingSuccess {
            // One row of the ad rule: a rod level range with both ends included, and the successes
            // needed inside it.
            struct Condition {
                int minRodLevel = 0;
                int maxRodLevel = 0;  // -1: no upper bound
                // A minimum, not an exact match: at 3, counts of 3, 4 and above pass.
                int successCount = 0;
                TIDECREST_JSON_FIELDS(Condition, minRodLevel, maxRodLevel, successCount)
            };
            // Tested before any condition, so rows for lower levels have no effect. At the default
            // of 15, level 14 is refused even if a row starts at 1.
            int minRodLevel = 15;
            // Empty by default, which makes isShow() answer false for every level until rows are
            // supplied.
            std::vector<Condition> conditions;
            // Whether the catch-result window shows an interstitial.
            bool isShow(int rodLevel, int curSuccessCount) const;
            TIDECREST_JSON_FIELDS(FishingSuccess, minRodLevel, conditions)
        };
        FishingSuccess fishingSuccess;
        TIDECREST_JSON_FIELDS(Ads, fishingSuccess)
    };

    // Takes the device language into app.language.
    void initialize();

    // These accessors return references into the cached object. unload() and setInstance() destroy
    // that object, so fetch the reference again afterwards instead of keeping it.
    const Fishing& fishing() const { return m_fishing; }
    // Writes through this overload change the cached object only; unload() discards them, and the
    // next instance() starts from the asset again.
    App& app() { return m_app; }
    const App& app() const { return m_app; }
    const Msg& msg() const { return m_msg; }
    const RealServer& realServer() const { return m_realServer; }
    const Social& social() const { return m_social; }
    const DynamicLink& dynamicLink() const { return m_dynamicLink; }
    const Survival& survival() const { return m_survival; }
    const Notification& notification() const { return m_notification; }
    const Ads& ads() const { return m_ads; }

    Fishing m_fishing;
    App m_app;
    Msg m_msg;
    RealServer m_realServer;
    Social m_social;
    DynamicLink m_dynamicLink;
    Survival m_survival;
    Notification m_notification;
    Ads m_ads;
    TIDECREST_JSON_FIELDS(GameSettings, m_fishing, m_app, m_msg, m_realServer, m_social, m_dynamicLink, m_survival,
                          m_notification, m_ads)
};
