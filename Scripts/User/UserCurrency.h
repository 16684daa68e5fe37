#pragma once
// The wallet: gold and PVP points. Every change raises the count-up event before the value changes and
// saves at once; a gold change also refreshes the markers, plays the coin sound and updates analytics.
// Nothing is refused here: callers test canDecreaseGold / canDecreasePVPPoint first.
#include <cstdint>

#include "Scripts/User/UserBase.h"

class UserCurrency : public UserBase {
public:
    static constexpr int kGoldSound = 11006;  // SeGetCoin

    int64_t gold() const { return m_gold; }
    int32_t pvpPoint() const { return m_pvpPoint; }

    // Gold starts at the Common value DefaultGold, PVP points at 0.
    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    void increaseGold(int64_t amount);
    void decreaseGold(int64_t amount);
    void setGold(int64_t value);
    bool canDecreaseGold(int64_t amount) const;

    void increasePVPPoint(int32_t amount);
    void decreasePVPPoint(int32_t amount);
    void setPVPPoint(int32_t value);
    bool canDecreasePVPPoint(int32_t amount) const;

private:
    void changeGold(int64_t target);
    void changePVPPoint(int32_t target);

    int64_t m_gold = 0;
    int32_t m_pvpPoint = 0;
};
