#pragma once
// The player module of further markers: the rewards-platform reward and the daily counts of the
// find-location feature, reset at the next midnight of the tamper-resistant clock when a load finds the
// reset time passed.
#include <optional>
#include <string>

#include "Scripts/User/UserBase.h"

class UserInfoV2 : public UserBase {
public:
    bool isReceivedMistPlayReward() const { return m_isReceivedMistPlayReward; }
    void setIsReceivedMistPlayReward(bool value);
    int findLocationWithAdsCount() const { return m_findLocationWithAdsCount; }
    void setFindLocationWithAdsCount(int value);
    int findLocationWithGoldCount() const { return m_findLocationWithGoldCount; }
    void setFindLocationWithGoldCount(int value);

    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    // Both counts 0, the reset time the next midnight; saves.
    void resetFindLocation();
    bool isFindLocationCoolTime() const;
    bool isExhaustedFindLocation() const;
    const std::string& findLocationCoolTime() const { return m_findLocationCoolTime; }

private:
    bool m_isReceivedMistPlayReward = false;
    int m_findLocationWithAdsCount = 0;
    int m_findLocationWithGoldCount = 0;
    std::string m_findLocationCoolTime;
};
