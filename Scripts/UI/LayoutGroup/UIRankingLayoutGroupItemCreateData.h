#pragma once
// One row of the season ranking: a listed player, or an empty row (no user id) that only shows its place.
#include <string>

#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"

class UIRankingLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int rank = 0;
    std::string userId;  // empty: an empty row
    int userGradeId = 0;
    int userIconId = 0;
    std::string userName;
    int userFrameId = 0;
    int highestScore = 0;
    int mapId = 0;  // a PVP map id
};
