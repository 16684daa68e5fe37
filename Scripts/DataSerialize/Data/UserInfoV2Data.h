/*
 * A flat record under its own key, so it is loaded and saved apart from Info. Location searches
 * paid by ads and by gold are counted separately but share one cool-down time.
 */
#pragma once
// The stored record of UserInfoV2, kept under the key InfoV2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserInfoV2Data : public DataSerializerDataOf<UserInfoV2Data> {
public:
    struct Data : Corvex::SerializeData {
        bool isReceivedMistPlayReward = false;
        int32_t findLocationWithAdsCount = 0;
        int32_t findLocationWithGoldCount = 0;
        std::optional<std::string> findLocationCoolTime;
        TIDECREST_JSON_FIELDS(Data, isReceivedMistPlayReward, findLocationWithAdsCount, findLocationWithGoldCount, findLocationCoolTime)
    };
};
