/*
 * Declares the rows behind PVP maps and player profiles, each with a table that adds nothing to
 * Corvex::Table. The match checks ids of icons, frames, grades and emoticons through MatchTables,
 * so removing such a row makes existRow answer false for its id. PVP maps and ranking bands are
 * not among the tables it can ask for.
 */
#pragma once
// PVP maps and the profile items: icons, frames, grades, ranking bands and emoticons.
#include <string>

#include "Corvex/Table/Table.h"
#include "Scripts/Constant/GameEnums.h"

// Shares its map fields with MapRow and EventMapRow by name only, not through a base class. The
// table keeps inactive rows, so readers have to test active.
class PVPMapRow : public Corvex::TableRow {
public:
    int fishMapResId = 0;
    int bgMapResId = 0;
    int dayResId = 0;
    int mapNameId = 0;
    float moveEnd = 0.0f;
    int bgmResId = 0;
    float dayEvaluate = 0.0f;
    std::string iconHalfName;
    std::string iconName;
    bool active = false;
    // 0 or less: free.
    int pvpEntryCost = 0;
    int pvpWinRewardGold = 0;
    int pvpWinRewardPoint = 0;
    float pvpTime = 0.0f;

    TIDECREST_JSON_FIELDS_WITH_BASE(PVPMapRow, Corvex::TableRow, fishMapResId, bgMapResId, dayResId, mapNameId,
                                    moveEnd, bgmResId, dayEvaluate, iconHalfName, iconName, active, pvpEntryCost,
                                    pvpWinRewardGold, pvpWinRewardPoint, pvpTime)
};
class PVPMapTable : public Corvex::Table<PVPMapRow> {};

// Has the same five fields as UserFrameRow, but the two are separate tables, so one id can stand
// for an icon in one and a frame in the other.
class UserIconRow : public Corvex::TableRow {
public:
    int resId = 0;
    int nameId = 0;
    int descId = 0;
    int point = 0;
    eAcquireType acquiredType = eAcquireType::Free;

    TIDECREST_JSON_FIELDS_WITH_BASE(UserIconRow, Corvex::TableRow, resId, nameId, descId, point, acquiredType)
};
class UserIconTable : public Corvex::Table<UserIconRow> {};

class UserFrameRow : public Corvex::TableRow {
public:
    int resId = 0;
    int nameId = 0;
    int descId = 0;
    int point = 0;
    eAcquireType acquiredType = eAcquireType::Free;

    TIDECREST_JSON_FIELDS_WITH_BASE(UserFrameRow, Corvex::TableRow, resId, nameId, descId, point, acquiredType)
};
class UserFrameTable : public Corvex::Table<UserFrameRow> {};

// Covers the wins from minWin to maxWin. Nothing here checks that the ranges of different grades
// meet without gaps or overlaps, so that is up to the data.
class UserGradeRow : public Corvex::TableRow {
public:
    std::string iconName;
    int order = 0;
    int gradeNameId = 0;
    int minWin = 0;
    int maxWin = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(UserGradeRow, Corvex::TableRow, iconName, order, gradeNameId, minWin, maxWin)
};
class UserGradeTable : public Corvex::Table<UserGradeRow> {};

// A band has two pairs of bounds, whole ranks and ratios, and nextId refers to another row by id.
class UserRankingRow : public Corvex::TableRow {
public:
    int nextId = 0;
    int minRank = 0;
    int maxRank = 0;
    float minRatio = 0.0f;
    float maxRatio = 0.0f;

    TIDECREST_JSON_FIELDS_WITH_BASE(UserRankingRow, Corvex::TableRow, nextId, minRank, maxRank, minRatio, maxRatio)
};
class UserRankingTable : public Corvex::Table<UserRankingRow> {};

// Unlike icons and frames, an emoticon has no acquire type, only the isForSale flag beside its
// point value.
class EmoticonRow : public Corvex::TableRow {
public:
    int resId = 0;
    int nameId = 0;
    int descId = 0;
    bool isForSale = false;
    int point = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(EmoticonRow, Corvex::TableRow, resId, nameId, descId, isForSale, point)
};
class EmoticonTable : public Corvex::Table<EmoticonRow> {};
