/*
 * Scans the id rows in table order: findRow() needs all four keys to match, getAppId() just
 * network and device.
 */
#include "Scripts/Table/AdsTables.h"

const AdsIdRow* AdsIdTable::findRow(Corvex::AdsUnit::eCom com, eDevice device, Corvex::AdsUnit::eUnit unit,
                                    int unitIndex) const {
    for (const auto& row : m_rows)
        if (row.com == com && row.device == device && row.unit == unit && row.unitIndex == unitIndex) return &row;
    return nullptr;
}

std::optional<std::string> AdsIdTable::getAppId(Corvex::AdsUnit::eCom com, eDevice device) const {
    for (const auto& row : m_rows)
        if (row.com == com && row.device == device) return row.appId;
    // Reached only when no row matched; a matching row's empty appId is returned as it is.
    return std::nullopt;
}
