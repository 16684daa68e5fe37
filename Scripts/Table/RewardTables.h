/*
 * Declares the rows for rewards, shop offers, tickets and the daily chain, with tables that only
 * inherit loading and lookup by id. Rows are tied together by ids: a shop or daily row names a
 * reward, and a reward can name a package, which in turn lists rewards. These links are not
 * checked here, so readers must cope with an id that has no row.
 */
#pragma once
// Rewards and packages, the shop, tickets with their prices and shop, and the daily reserve chain.
#include <string>
#include <vector>

#include "Corvex/Table/Table.h"
#include "Scripts/Constant/GameEnums.h"

// Since a reward can point to a package and a package back to rewards, code that opens them step
// by step depends on the data not forming a loop.
class RewardRow : public Corvex::TableRow {
public:
    eRewardType rewardType = eRewardType::None;
    int minCount = 0;
    int maxCount = 0;
    int optionItemId = 0;
    int rewardPackageId = 0;
    std::string spriteName;

    TIDECREST_JSON_FIELDS_WITH_BASE(RewardRow, Corvex::TableRow, rewardType, minCount, maxCount, optionItemId,
                                    rewardPackageId, spriteName)
};
class RewardTable : public Corvex::Table<RewardRow> {};

class RewardPackageRow : public Corvex::TableRow {
public:
    std::vector<int> rewardIds;

    // Gives the row's own vector by reference; copy it if it has to outlast the row.
    const std::vector<int>& getPackageEnumerator() const { return rewardIds; }

    TIDECREST_JSON_FIELDS_WITH_BASE(RewardPackageRow, Corvex::TableRow, rewardIds)
};
class RewardPackageTable : public Corvex::Table<RewardPackageRow> {};

class ShopRow : public Corvex::TableRow {
public:
    int prefabIndex = 0;
    int titleId = 0;
    int descId = 0;
    ePriceType priceType = ePriceType::None;
    int rewardId = 0;
    int adsSystemId = 0;
    // Only stored here: the table keeps inactive offers, so whoever lists the shop has to skip
    // them.
    bool active = false;

    TIDECREST_JSON_FIELDS_WITH_BASE(ShopRow, Corvex::TableRow, prefabIndex, titleId, descId, priceType, rewardId,
                                    adsSystemId, active)
};
class ShopTable : public Corvex::Table<ShopRow> {};

class TicketRow : public Corvex::TableRow {
public:
    // Starts as PVP, not as an empty type, so a row whose type was never set looks like a PVP
    // ticket.
    eTicketType ticketType = eTicketType::PVP;
    int defaultCount = 0;
    int maxCount = 0;
    int nameId = 0;
    std::string whiteIconName;
    std::string colorIconName;

    TIDECREST_JSON_FIELDS_WITH_BASE(TicketRow, Corvex::TableRow, ticketType, defaultCount, maxCount, nameId,
                                    whiteIconName, colorIconName)
};
class TicketTable : public Corvex::Table<TicketRow> {};

// Each row is one price for a ticket type, and nextId leads to another price row.
class TicketPriceRow : public Corvex::TableRow {
public:
    int nextId = 0;
    eTicketType ticketType = eTicketType::PVP;
    int price = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(TicketPriceRow, Corvex::TableRow, nextId, ticketType, price)
};
class TicketPriceTable : public Corvex::Table<TicketPriceRow> {};

class TicketShopRow : public Corvex::TableRow {
public:
    int ticketId = 0;
    int price = 0;
    int rewardTicket = 0;
    int nameId = 0;
    int descId = 0;
    std::string whiteIconName;
    std::string colorIconName;

    TIDECREST_JSON_FIELDS_WITH_BASE(TicketShopRow, Corvex::TableRow, ticketId, price, rewardTicket, nameId, descId,
                                    whiteIconName, colorIconName)
};
class TicketShopTable : public Corvex::Table<TicketShopRow> {};

// One link of the daily chain: rewardId is what it gives and nextId the row that follows, so the
// order comes from the links and not from the position in the table.
class DailyReserveRow : public Corvex::TableRow {
public:
    int rewardId = 0;
    int nextId = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(DailyReserveRow, Corvex::TableRow, rewardId, nextId)
};
class DailyReserveTable : public Corvex::Table<DailyReserveRow> {};
