#pragma once
// The player module of the fish kept on the boat after a catch, in order of addition; the same fish may
// be carried many times. Items are distinct objects and are removed by object.
#include <memory>
#include <vector>

#include "Scripts/User/UserBase.h"

class UserCarry : public UserBase {
public:
    struct CarryItem {
        int fishTableId = 0;
    };
    using Items = std::vector<std::shared_ptr<CarryItem>>;

    int count() const { return static_cast<int>(m_carries.size()); }
    const Items& getEnumerator() const { return m_carries; }

    // Nothing below 0.
    void addFish(int tableId);
    void removeFish(const std::shared_ptr<CarryItem>& item);
    void removeAllFish();
    // The sum of the carried fish's prices.
    long long getPrice() const;

    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

private:
    Items m_carries;
};
