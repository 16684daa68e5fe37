#pragma once
// A player module that stands on one row of an upgrade chain (rod, reel, line): the row id of the current
// level and the row's value. upgrade moves to the row's nextId; it takes no gold, the caller pays first.
#include <optional>
#include <string>

#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/User/UserBase.h"

class UserChainBase : public UserBase {
public:
    // One step of the chain as the module reads it.
    struct ChainRow {
        int id = 0;
        int level = 0;
        int upgradePrice = 0;
        int nextId = 0;
        float value = 0.0f;
    };

    int tableId() const { return m_tableId; }
    // Looked up in the table on every read; 0 without a row.
    int level() const;
    int upgradePrice() const;

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    bool isMaxLevel() const;
    bool canUpgrade() const;
    void upgrade();

protected:
    // The table's row as a chain step; none for an id without a row or without the table.
    virtual std::optional<ChainRow> chainRow(int id) const = 0;
    virtual std::optional<ChainRow> firstRow() const = 0;
    virtual int rowCount() const = 0;
    virtual eUserDataKey saveKey() const = 0;
    // The stored tableId, or none when the record is not this module's kind.
    virtual std::optional<int> storedTableId(const Corvex::SerializeData* record) const = 0;
    virtual std::shared_ptr<Corvex::SerializeData> makeRecord() const = 0;
    virtual const char* analyticsParameter() const = 0;
    virtual const char* userProperty() const = 0;
    // The game message (and event) that makes the running game take the new value.
    virtual void announceUpgrade() = 0;

    int m_tableId = 1;
    float m_value = 0.0f;

private:
    void takeRow(const ChainRow& row);
};
