#pragma once
// One row of a season ranking list in memory (RankingManager reads them from the database's entries).
#include <cstdint>
#include <string>

namespace Kesh::Ranking::Tidecrest {

struct RankingUserScore {
    int64_t ranking = 0;  // 1-based place once numbered
    std::string id;
    int64_t frameId = 0;
    int64_t iconId = 0;
    int64_t userGradeId = 0;
    std::string nickName;
    int64_t score = 0;
    int64_t mapId = 0;
    int64_t stamp = 0;
    bool isReceiveReward = false;

    RankingUserScore() = default;
    RankingUserScore(std::string id, int64_t frameId, int64_t iconId, int64_t userGradeId, std::string nickName,
                     int64_t score, int64_t mapId);
};

}  // namespace Kesh::Ranking::Tidecrest
