#pragma once
// The ranking's estimate of a player's position before the ranking server placed them.
class GameRankingManager {
public:
    // With a target of 0 the current rank. Otherwise walks the UserRanking rows in order: a band that holds
    // the current rank keeps it; the first band whose ratio range (minRatio, maxRatio] holds
    // (target - score) / target gives a random rank inside the band (both ends); no band keeps the rank.
    static int getFakeRank(int curRank, int curScore, int targetScore);
};
