/*
 * Declares three row classes, whose fields are read from JSON by member name, and a table for
 * each. Normal and friend rows point to a SummonRow by id and add the map; only the normal table
 * builds an index by map once loaded.
 */
#pragma once
// Summoned fish, the catch-charged normal summons per map and the friend summons.
#include <map>
#include <vector>

#include "Corvex/Table/Table.h"

class SummonRow : public Corvex::TableRow {
public:
    int fishLinkId = 0;
    float duration = 0.0f;

    TIDECREST_JSON_FIELDS_WITH_BASE(SummonRow, Corvex::TableRow, fishLinkId, duration)
};
class SummonTable : public Corvex::Table<SummonRow> {};

class NormalSummonRow : public Corvex::TableRow {
public:
    int summonLinkId = 0;
    int conditionFishLinkId = 0;
    int maxConditionCount = 0;
    // Zero means no ticket; the other links of this row must be set.
    int ticketId = 0;
    int ticketCount = 0;
    int mapId = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(NormalSummonRow, Corvex::TableRow, summonLinkId, conditionFishLinkId,
                                    maxConditionCount, ticketId, ticketCount, mapId)
};

class NormalSummonTable : public Corvex::Table<NormalSummonRow> {
public:
    // The map's summon rows in table order; empty for a map without any.
    const std::vector<const NormalSummonRow*>& getMapByRowsEnumerator(int mapId) const;

protected:
    void loadDone() override;

private:
    // Points into the table's own rows, so it holds only while they stay in place.
    std::map<int, std::vector<const NormalSummonRow*>> m_mapByRows;
};

class FriendSummonRow : public Corvex::TableRow {
public:
    int summonLinkId = 0;
    int mapId = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(FriendSummonRow, Corvex::TableRow, summonLinkId, mapId)
};
class FriendSummonTable : public Corvex::Table<FriendSummonRow> {};
