/*
 * Placement rows name an advert unit by kind and index, and id rows give the unit id for a
 * network, device, kind and index. A placement's adsUnit and adsUnitIndex have the types that
 * findRow() takes as its last two keys.
 */
#pragma once
// Advert placements (row id = eAdsSystem) and the networks' unit ids.
#include <optional>
#include <string>

#include "Corvex/Advertise/AdsUnit.h"
#include "Corvex/Table/Table.h"
#include "Scripts/Constant/GameEnums.h"

class AdsSystemRow : public Corvex::TableRow {
public:
    Corvex::AdsUnit::eUnit adsUnit = Corvex::AdsUnit::eUnit::None;
    int adsUnitIndex = 0;
    int intervalTime = 0;
    int rewardId = 0;
    bool active = false;
    bool isAffectNoAds = false;

    TIDECREST_JSON_FIELDS_WITH_BASE(AdsSystemRow, Corvex::TableRow, adsUnit, adsUnitIndex, intervalTime, rewardId,
                                    active, isAffectNoAds)
};
class AdsSystemTable : public Corvex::Table<AdsSystemRow> {};

class AdsIdRow : public Corvex::TableRow {
public:
    Corvex::AdsUnit::eCom com = Corvex::AdsUnit::eCom::None;
    eDevice device = eDevice::None;
    Corvex::AdsUnit::eUnit unit = Corvex::AdsUnit::eUnit::None;
    int unitIndex = 0;
    // getAppId() reads this from the first row of the network and device, whatever that row's unit
    // is.
    std::string appId;
    std::string unitId;

    TIDECREST_JSON_FIELDS_WITH_BASE(AdsIdRow, Corvex::TableRow, com, device, unit, unitIndex, appId, unitId)
};

class AdsIdTable : public Corvex::Table<AdsIdRow> {
public:
    // Null when no row has all four keys; otherwise a pointer into the table's own rows, valid
    // only while they stay in place.
    const AdsIdRow* findRow(Corvex::AdsUnit::eCom com, eDevice device, Corvex::AdsUnit::eUnit unit,
                            int unitIndex) const;
    // appId of the first row of that network and device; none when there is none.
    std::optional<std::string> getAppId(Corvex::AdsUnit::eCom com, eDevice device) const;
};
