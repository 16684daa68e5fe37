/*
 * Joins the chosen icon and frame, the PVP results and the lists of icons and frames in one
 * record, so a change to one of them saves them all.
 */
#pragma once
// The stored record of UserProfile, kept under the key Profile.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserProfileData : public DataSerializerDataOf<UserProfileData> {
public:
    // A struct around a single id stores each entry as an object, so fields can be added later
    // without changing the form of the list.
    struct IconData {
        int32_t iconId = 0;
        TIDECREST_JSON_FIELDS(IconData, iconId)
    };

    struct FrameData {
        int32_t frameId = 0;
        TIDECREST_JSON_FIELDS(FrameData, frameId)
    };

    struct Data : Corvex::SerializeData {
        std::optional<std::string> userId;
        // The chosen ids are stored apart from the lists below, and nothing here checks that they
        // appear there.
        int32_t userIconId = 0;
        int32_t userFrameId = 0;
        int32_t userPVPWin = 0;
        int32_t userPVPLose = 0;
        int32_t userPVPHighestScore = 0;
        int32_t userPVPMapId = 0;
        int32_t userPVPRank = 0;
        bool isHighScoreRenewal = false;
        bool isRewardedPVPInvitation = false;
        std::vector<IconData> iconDatas;
        std::vector<FrameData> frameDatas;
        TIDECREST_JSON_FIELDS(Data, userId, userIconId, userFrameId, userPVPWin, userPVPLose, userPVPHighestScore, userPVPMapId, userPVPRank, isHighScoreRenewal, isRewardedPVPInvitation, iconDatas, frameDatas)
    };
};
