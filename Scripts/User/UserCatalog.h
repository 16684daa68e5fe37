#pragma once
// The player module of the catalogue: every fish id ever caught (or raised), once each in order of first
// catch, with how many of them are active fish and decorations out of the table's totals.
#include <vector>

#include "Scripts/User/UserBase.h"

class UserCatalog : public UserBase {
public:
    int fishCount() const { return m_fishCount; }
    void setFishCount(int value) { m_fishCount = value; }
    int decoCount() const { return m_decoCount; }
    void setDecoCount(int value) { m_decoCount = value; }
    int maxFishCount() const { return m_maxFishCount; }
    void setMaxFishCount(int value) { m_maxFishCount = value; }
    int maxDecoCount() const { return m_maxDecoCount; }
    void setMaxDecoCount(int value) { m_maxDecoCount = value; }

    const std::vector<int>& fishIds() const { return m_fishIds; }

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    // A new id is kept, counted, saved and reported to analytics; a known one changes nothing.
    void addFish(int fishId);
    bool containFish(int fishId) const;
    void calcFishCount();

private:
    std::vector<int> m_fishIds;
    int m_fishCount = 0;
    int m_decoCount = 0;
    int m_maxFishCount = 0;
    int m_maxDecoCount = 0;
};
