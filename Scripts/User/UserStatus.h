#pragma once
// The player module of bait sizes: the size a fishing game starts with and the size in use. It never
// saves by itself; its writers save it.
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/User/UserBase.h"

class UserStatus : public UserBase {
public:
    eSizeType eDefaultBaitSize() const { return m_eDefulatBaitSize; }
    void setEDefaultBaitSize(eSizeType size) { m_eDefulatBaitSize = size; }
    eSizeType eCurrentBaitSize() const { return m_eCurrentBaitSize; }
    void setECurrentBaitSize(eSizeType size) { m_eCurrentBaitSize = size; }

    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

private:
    eSizeType m_eDefulatBaitSize = eSizeType::None;
    eSizeType m_eCurrentBaitSize = eSizeType::None;
};
