/*
 * Scans the rods in table order, so getNeedLevelByPower() finds the lowest sufficient level only
 * when the rows ascend.
 */
#include "Scripts/Table/EquipmentTables.h"

int RodTable::getNeedLevelByPower(float power) const {
    for (const auto& row : m_rows)
        if (row.power >= power) return row.level;
    return 0;
}

const RodRow* RodTable::getRowByLevel(float level) const {
    // The level is compared as a float, so 2.5 matches no rod.
    for (const auto& row : m_rows)
        if (static_cast<float>(row.level) == level) return &row;
    return nullptr;
}
