/*
 * Moves a player value along a chain of table rows, one upgrade at a time. Derived classes supply
 * the rows, the record and the announcement; this class keeps the current row id and its value.
 * Only the id is taken from the record, and the value is read again from the row.
 */
#include "Scripts/User/UserChainBase.h"

#include <algorithm>

#include "Scripts/Services/GameServices.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"

int UserChainBase::level() const {
    auto row = chainRow(m_tableId);
    return row ? row->level : 0;
}

int UserChainBase::upgradePrice() const {
    auto row = chainRow(m_tableId);
    return row ? row->upgradePrice : 0;
}

void UserChainBase::takeRow(const ChainRow& row) {
    m_tableId = row.id;
    m_value = row.value;
}

void UserChainBase::initialize() {
    UserBase::initialize();
    if (auto row = firstRow()) takeRow(*row);
}

void UserChainBase::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    auto stored = storedTableId(record);
    if (!stored) return;
    const int count = rowCount();
    // A damaged id falls back inside the chain instead of naming a row that is not there.
    const int id = count < 1 ? 1 : std::clamp(*stored, 1, count);
    m_tableId = id;
    if (auto row = chainRow(id)) m_value = row->value;
}

void UserChainBase::saveData() {
    if (!m_isInitialized) return;
    writeRecord(saveKey(), makeRecord());
}

// Compares an id with a count, so it relies on ids running from 1 to rowCount.
bool UserChainBase::isMaxLevel() const { return m_tableId >= rowCount(); }

bool UserChainBase::canUpgrade() const {
    if (isMaxLevel()) return false;
    return User::instance().userCurrency().canDecreaseGold(upgradePrice());
}

// Takes no gold and does not check the price. A last row or a missing next row leaves the module
// unchanged.
void UserChainBase::upgrade() {
    if (m_tableId <= 0) return;
    auto current = chainRow(m_tableId);
    if (!current || current->nextId <= 0) return;
    auto next = chainRow(current->nextId);
    if (!next) return;
    // Must come before the events and the save, which use the new id.
    takeRow(*next);
    GameServices::logEvent("EventUpgrade", analyticsParameter(), "Upgrade");
    GameServices::logEvent("EventUpgrade", analyticsParameter(), "Level" + std::to_string(m_tableId));
    GameServices::setUserPropertyUpgrade(userProperty(), next->level);
    saveData();
    announceUpgrade();
}
