/*
 * Declares the rows of the two map tables, which GameTableManager loads separately as Map and
 * EventMap. Neither table adds an index or a filter, so inactive rows stay in the table and
 * readers have to test active themselves.
 */
#pragma once
// Fishing maps and the weekday event maps (EventMap row id: Sunday 1 .. Saturday 7).
#include <string>

#include "Corvex/Table/Table.h"
#include "Engine/Math/Color.h"

class MapRow : public Corvex::TableRow {
public:
    int fishMapResId = 0;
    int bgMapResId = 0;
    int dayResId = 0;
    int mapNameId = 0;
    int titleFishResId = 0;
    int startMapQuestId = 0;
    float moveEnd = 0.0f;
    int openConditionFishId = 0;
    int bgmResId = 0;
    int observeMapPathResId = 0;
    float dayEvaluate = 0.0f;
    std::string iconName;
    std::string iconMiniName;
    bool active = false;

    TIDECREST_JSON_FIELDS_WITH_BASE(MapRow, Corvex::TableRow, fishMapResId, bgMapResId, dayResId, mapNameId,
                                    titleFishResId, startMapQuestId, moveEnd, openConditionFishId, bgmResId,
                                    observeMapPathResId, dayEvaluate, iconName, iconMiniName, active)
};

class MapTable : public Corvex::Table<MapRow> {};

// Repeats most fields of MapRow without sharing a base class with it, so a change to a common
// field must be made in both. It lacks titleFishResId, startMapQuestId and observeMapPathResId,
// and adds eventTime and iconBackColor. With weekdays counted from Sunday as 0, as in tm_wday, the
// row id is the weekday plus 1: Wednesday is 3 and has row 4.
class EventMapRow : public Corvex::TableRow {
public:
    int fishMapResId = 0;
    int bgMapResId = 0;
    int dayResId = 0;
    int mapNameId = 0;
    float moveEnd = 0.0f;
    int bgmResId = 0;
    float dayEvaluate = 0.0f;
    int eventTime = 0;
    std::string iconName;
    std::string iconMiniName;
    Engine::Color iconBackColor;
    bool active = false;
    int openConditionFishId = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(EventMapRow, Corvex::TableRow, fishMapResId, bgMapResId, dayResId, mapNameId,
                                    moveEnd, bgmResId, dayEvaluate, eventTime, iconName, iconMiniName, iconBackColor,
                                    active, openConditionFishId)
};

class EventMapTable : public Corvex::Table<EventMapRow> {};
