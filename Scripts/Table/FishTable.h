/*
 * Declares the row of one fish or decoration and the table that groups such rows by size. The base
 * table owns the rows; FishTable adds two maps of pointers into them and two counters, all filled
 * in loadDone. Callers get const access to the maps, or ask for a single list by type and size.
 */
#pragma once
// Fish and decorations, with the active rows sorted into lists by size once loaded.
#include <map>
#include <string>
#include <vector>

#include "Corvex/Table/Table.h"
#include "Scripts/Constant/GameEnums.h"

// The member eSizeType has the same name as its enum and hides it inside the class, so the enum is
// written with a leading :: here.
class FishRow : public Corvex::TableRow {
public:
    bool active = false;
    bool activeInField = false;
    int resId = 0;
    std::string spriteName;
    ::eFishType fishType = ::eFishType::None;
    int aquariumOrder = 0;
    int nameId = 0;
    int descId = 0;
    ::eSizeType eSizeType = ::eSizeType::None;
    float power = 0.0f;
    int price = 0;
    int bonusPrice = 0;
    int collect = 0;
    std::vector<int> habitatMapIds;
    std::vector<int> habitatEventMapIds;
    bool habitatHatchery = false;
    float collectTime = 0.0f;
    std::vector<int> pvpMapIds;
    int pvpPower = 0;
    int pvpPrice = 0;
    int pvpScore = 0;
    float eventCollectTime = 0.0f;

    // Returns a reference to the row's own vector, so it must not outlive the row.
    const std::vector<int>& getHabitatMapIdsEnumerator() const { return habitatMapIds; }
    const std::vector<int>& getHabitatEventMapIdsEnumerator() const { return habitatEventMapIds; }

    // Names the members that take part in the JSON mapping; a member added above has to be added
    // here too.
    TIDECREST_JSON_FIELDS_WITH_BASE(FishRow, Corvex::TableRow, active, activeInField, resId, spriteName, fishType,
                                    aquariumOrder, nameId, descId, eSizeType, power, price, bonusPrice, collect,
                                    habitatMapIds, habitatEventMapIds, habitatHatchery, collectTime, pvpMapIds,
                                    pvpPower, pvpPrice, pvpScore, eventCollectTime)
};

class FishTable : public Corvex::Table<FishRow> {
public:
    using SizeLists = std::map<eSizeType, std::vector<const FishRow*>>;

    // Can be larger than the sum of the list lengths, because an active fish whose size has no
    // list is still counted.
    int activeRowFishCount() const { return m_activeRowFishCount; }
    int activeRowDecoCount() const { return m_activeRowDecoCount; }
    // Sizes Small to BigHuge, each list in table order.
    const SizeLists& getSortFishSizeListsEnumerator() const { return m_sortFishSizeLists; }
    const SizeLists& getSortDecoSizeListsEnumerator() const { return m_sortDecoSizeLists; }
    // None for a type other than Fish or Deco, or for the size None.
    const std::vector<const FishRow*>* getRowsBySizeType(eFishType fishType, eSizeType sizeType) const;

protected:
    void loadDone() override;

private:
    int m_activeRowFishCount = 0;
    int m_activeRowDecoCount = 0;
    // Pointers into the base table's rows, not copies; they are good only as long as those rows
    // stay in place.
    SizeLists m_sortFishSizeLists;
    SizeLists m_sortDecoSizeLists;
};
