#pragma once
// Test mode of the payments platform ("Settings/TossDebugSettings"). Test ads and the test login are off
// unless the asset turns them on.
#include <string>

#include "Scripts/Settings/SettingsAsset.h"

class TossDebugSettings : public SettingsAsset<TossDebugSettings> {
public:
    static constexpr const char* kPath = "Settings/TossDebugSettings";

    struct Ads {
        bool isTest = false;
        std::string InterstitialAdGroupId = "ckv-ni-iacc-uljxoajxnqjn-la";
        std::string RewardedAdGroupId = "jwi-zj-rjgf-xinuigyp-qg";
        TIDECREST_JSON_FIELDS(Ads, isTest, InterstitialAdGroupId, RewardedAdGroupId)
    };
    struct Login {
        bool isTest = false;
        int userKey = 10000;
        TIDECREST_JSON_FIELDS(Login, isTest, userKey)
    };

    const Ads& ads() const { return m_ads; }
    const Login& login() const { return m_login; }

    Ads m_ads;
    Login m_login;
    TIDECREST_JSON_FIELDS(TossDebugSettings, m_ads, m_login)
};
