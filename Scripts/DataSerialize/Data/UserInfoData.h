/*
 * A flat record of settings, one-time flags and a few values that fit no list. A missing member
 * keeps the default given here, so each default must suit both a new player and an older save.
 */
#pragma once
// The stored record of UserInfo, kept under the key Info.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserInfoData : public DataSerializerDataOf<UserInfoData> {
public:
    struct Data : Corvex::SerializeData {
        // The sound and vibration switches start as true, while the other flags start as false.
        bool isActiveBgm = true;
        bool isActiveSE = true;
        bool isAskReview = false;
        bool isNoAds = false;
        int64_t caughtFishCount = 0;
        bool isShowCartoon = false;
        bool isActiveVibration = true;
        bool isGetNewbiePackage = false;
        bool isShowedNewbiePackage = false;
        bool isGetGraywhalePackage = false;
        bool isGetLeviathanPackage = false;
        bool isGetNewUserPackage = false;
        bool isShowedNewUserPackage = false;
        bool isShowedFirstPVP = false;
        bool isShowedHatcheryEvent = false;
        std::optional<std::string> moregameOpenTriggerTime;
        // Shop table rows whose gift was taken; absent in older saves (nothing taken).
        std::vector<int> takenShopGiftIds;
        // A member added here is missing from older saves, so their text differs on load and the
        // record is written again once.
        TIDECREST_JSON_FIELDS(Data, isActiveBgm, isActiveSE, isAskReview, isNoAds, caughtFishCount, isShowCartoon, isActiveVibration, isGetNewbiePackage, isShowedNewbiePackage, isGetGraywhalePackage, isGetLeviathanPackage, isGetNewUserPackage, isShowedNewUserPackage, isShowedFirstPVP, isShowedHatcheryEvent, moregameOpenTriggerTime, takenShopGiftIds)
    };
};
