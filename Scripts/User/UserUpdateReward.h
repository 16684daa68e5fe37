/*
 * Declares the list of received reward ids and the calls that load, save and query it.
 */
#pragma once
// The player module of the update rewards already received.
#include <vector>

#include "Scripts/User/UserBase.h"

class UserUpdateReward : public UserBase {
public:
    void initialize() override {
        UserBase::initialize();
        resetData();
    }
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    bool isReceived(int id) const;
    void setReceived(int id);
    bool isRewardToBeReceived() const;
    // Empties the list in memory only; it does not call saveData, so nothing is written here.
    void resetData() { m_recvUpdateRewardIds.clear(); }
    const std::vector<int>& recvUpdateRewardIds() const { return m_recvUpdateRewardIds; }

private:
    std::vector<int> m_recvUpdateRewardIds;
};
