#pragma once
// The survival event (settings row 1 and rounds by rod-level band) and the season pass (row 1 and steps).
// Times are date-time ticks of the tamper-resistant now plus seconds.
#include <cstdint>
#include <vector>

#include "Corvex/Table/Table.h"

class SurvivalRow : public Corvex::TableRow {
public:
    int eventInterval = 0;
    int players = 0;
    int64_t rewardGold = 0;
    // Fewest and most players eliminated in a round, before weighting.
    std::vector<int> eliminatedPlayerRange;

    int64_t getNextEventTime() const;
    // A whole number drawn in the range (both ends), times the weight, truncated. A range of fewer than two
    // numbers gives 0 with an error line.
    int getEliminatedPlayers(float weight) const;
    // 0 for no survivors.
    int64_t getFinalGold(int survivalPlayers) const;

    TIDECREST_JSON_FIELDS_WITH_BASE(SurvivalRow, Corvex::TableRow, eventInterval, players, rewardGold,
                                    eliminatedPlayerRange)
};
class SurvivalTable : public Corvex::Table<SurvivalRow> {};

class SurvivalRoundRow : public Corvex::TableRow {
public:
    int minRodLevel = 0;
    int maxRodLevel = 0;
    int round = 0;
    int roundTime = 0;
    int goalStars = 0;
    float eliminatedWeight = 0.0f;

    bool isInRodLevel(int rodLevel) const { return minRodLevel <= rodLevel && rodLevel <= maxRodLevel; }
    int64_t getRoundEndTime() const;

    TIDECREST_JSON_FIELDS_WITH_BASE(SurvivalRoundRow, Corvex::TableRow, minRodLevel, maxRodLevel, round, roundTime,
                                    goalStars, eliminatedWeight)
};

class SurvivalRoundTable : public Corvex::Table<SurvivalRoundRow> {
public:
    // The rounds covering the level, by ascending id.
    std::vector<const SurvivalRoundRow*> findRows(int rodLevel) const;
    // The first covering row (table order) of that round, or none.
    const SurvivalRoundRow* findRow(int rodLevel, int round) const;
    // Highest round for the level; 0 when none covers it.
    int findLastRound(int rodLevel) const;
};

class SeasonPassRow : public Corvex::TableRow {
public:
    int eventInterval = 0;
    int eventTime = 0;

    int64_t getEventEndTime() const;
    int64_t getNextEventTime() const;

    TIDECREST_JSON_FIELDS_WITH_BASE(SeasonPassRow, Corvex::TableRow, eventInterval, eventTime)
};
class SeasonPassTable : public Corvex::Table<SeasonPassRow> {};

class SeasonPassStepRow : public Corvex::TableRow {
public:
    int step = 0;
    int goalKeys = 0;
    int normalItemId = 0;
    int normalItemCount = 0;
    int premiumItemId = 0;
    int premiumItemCount = 0;
    bool isAds = false;
    int nextId = 0;

    int getItemId(bool isPremium) const { return isPremium ? premiumItemId : normalItemId; }
    int getItemCount(bool isPremium) const { return isPremium ? premiumItemCount : normalItemCount; }

    TIDECREST_JSON_FIELDS_WITH_BASE(SeasonPassStepRow, Corvex::TableRow, step, goalKeys, normalItemId,
                                    normalItemCount, premiumItemId, premiumItemCount, isAds, nextId)
};

class SeasonPassStepTable : public Corvex::Table<SeasonPassStepRow> {
public:
    int lastStep() const { return m_lastStep; }
    const SeasonPassStepRow* findStepRow(int step) const;

protected:
    void loadDone() override;

private:
    int m_lastStep = 0;
};
