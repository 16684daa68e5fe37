#pragma once
// The player module of the reel: its level gives the share added to the line length.
#include "Scripts/User/UserChainBase.h"

class UserReel : public UserChainBase {
public:
    float lengthPercent() const { return m_value; }

protected:
    std::optional<ChainRow> chainRow(int id) const override;
    std::optional<ChainRow> firstRow() const override;
    int rowCount() const override;
    eUserDataKey saveKey() const override { return eUserDataKey::Reel; }
    std::optional<int> storedTableId(const Corvex::SerializeData* record) const override;
    std::shared_ptr<Corvex::SerializeData> makeRecord() const override;
    const char* analyticsParameter() const override { return "UpgradeReel"; }
    const char* userProperty() const override { return "User_Reel"; }
    void announceUpgrade() override;
};
