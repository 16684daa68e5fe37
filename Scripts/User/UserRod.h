/*
 * Fills in the hooks of the shared upgrade chain for rods: table rows, record, save key, analytics
 * names and the notice after an upgrade.
 */
#pragma once
// The player module of the rod: its level gives the fishing power.
#include "Scripts/User/UserChainBase.h"

class UserRod : public UserChainBase {
public:
    // m_value is a base member; the rod's rows bring their power in the last ChainRow field.
    float power() const { return m_value; }

protected:
    std::optional<ChainRow> chainRow(int id) const override;
    std::optional<ChainRow> firstRow() const override;
    int rowCount() const override;
    eUserDataKey saveKey() const override { return eUserDataKey::Rod; }
    std::optional<int> storedTableId(const Corvex::SerializeData* record) const override;
    std::shared_ptr<Corvex::SerializeData> makeRecord() const override;
    const char* analyticsParameter() const override { return "UpgradeRod"; }
    const char* userProperty() const override { return "User_Rod"; }
    void announceUpgrade() override;
};
