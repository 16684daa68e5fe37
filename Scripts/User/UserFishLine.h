/*
 * Plugs the fish line table, its save key and its analytics names into the hooks of UserChainBase,
 * adding only a length reader of its own.
 */
#pragma once
// The player module of the fishing line: its level gives the base line length.
#include "Scripts/User/UserChainBase.h"

class UserFishLine : public UserChainBase {
public:
    float length() const { return m_value; }

protected:
    std::optional<ChainRow> chainRow(int id) const override;
    std::optional<ChainRow> firstRow() const override;
    int rowCount() const override;
    eUserDataKey saveKey() const override { return eUserDataKey::FishLine; }
    // Empty for a null record or one of another type.
    std::optional<int> storedTableId(const Corvex::SerializeData* record) const override;
    std::shared_ptr<Corvex::SerializeData> makeRecord() const override;
    const char* analyticsParameter() const override { return "UpgradeFishLine"; }
    const char* userProperty() const override { return "User_FishLine"; }
    void announceUpgrade() override;
};
