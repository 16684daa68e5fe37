#pragma once
// The season ranking in the cloud database: the season's close time, the list of the season's best match
// scores (at most `MaxScores` entries, changed only by the transaction of SetScore), the previous season's
// list and its rewards. Every answer arrives on the main thread; every callback may be empty.
//
// Entries name their player by `entryId(userId)`: the digest of a secret only this device can make (from the
// owner key in the data folder and the player's id). Writes present the secret; the store's rules compare its
// digest with the entry, so reading a listed id is not enough to write as that player (see
// Content/Settings/CloudDatabaseSettings.json). The secret and the key are never logged or shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Corvex/Pattern/MonoSingleton.h"
#include "Engine/Net/CloudDbReference.h"
#include "Engine/Time/DateTime.h"
#include "Kesh/Ranking/RankingUserScore.h"

namespace Kesh::Ranking::Tidecrest {

class RankingManager : public Corvex::MonoSingleton<RankingManager> {
public:
    static constexpr const char* DataRoot = "v1";
    static constexpr const char* ScoreDataRoot = "v1/arena";
    static constexpr const char* ScoreDataClosePath = "v1/arena/close";
    static constexpr const char* ScoreDataPath = "v1/arena/scores";
    static constexpr const char* ScoreDataBackupPath = "v1/arena/backup/scores";
    static constexpr const char* DataTimeStamp = "v1/arena/ts";
    static constexpr const char* ScoreDataCreatePath = "v1/arena/create";
    static constexpr int MaxScores = 30;

    // Keys of an entry object.
    struct PacketScore {
        static constexpr const char* Id = "i";
        static constexpr const char* FrameId = "f";
        static constexpr const char* IconId = "c";
        static constexpr const char* UserGradeId = "k";
        static constexpr const char* NickName = "n";
        static constexpr const char* Score = "s";
        static constexpr const char* MapId = "m";
        static constexpr const char* Stamp = "t";
        static constexpr const char* RewardReceive = "r";
    };

    // One row of a list.
    using UserScore = RankingUserScore;
    // From one entry read from the database; none (with the reason) for an entry of the wrong shape.
    static std::optional<UserScore> userScoreFromEntry(const nlohmann::json& entry, std::string& error);

    enum class eDependencyStatus { Available, UnavailableOther };

    using BoolCallback = std::function<void(bool)>;
    using CloseTimeCallback = std::function<void(bool success, Engine::DateTime closeTime, int64_t closeTimeMs)>;
    using ScoresCallback = std::function<void(bool success, const std::vector<UserScore>& scores)>;
    using BackupCallback =
        std::function<void(bool success, const std::optional<std::vector<UserScore>>& scores, int64_t myRanking)>;

    // The manager in the scene, or a new one (logged) kept across scene loads.
    static RankingManager* instance();

    // The id an entry carries for a player of this device: the digest of `ownerSecret(userId)`; empty when
    // the owner key cannot be had.
    static std::string entryId(const std::string& userId);
    // What this device presents to write as the player: made from the owner key in the data folder (made on
    // first use) and the id. Empty, with a logged error, when the key cannot be read or made.
    static std::string ownerSecret(const std::string& userId);
    // The owner key's file in the data folder.
    static constexpr const char* OwnerKeyFile = "ranking-owner.key";

    void Init(BoolCallback callback);
    bool isInit() const { return m_initialize; }
    const Engine::CloudDbReference& dbref() const { return m_dbref; }
    eDependencyStatus dependencyStatus() const { return m_dependencyStatus; }

    void GetCloseTime(CloseTimeCallback callback);
    void SetScore(const std::string& id, int64_t frameId, int64_t iconId, int64_t userGradeId,
                  const std::string& nickName, int64_t score, int64_t mapId, BoolCallback callback);
    // `score.id` is the player's id; the entry gets its hash.
    void SetScore(const UserScore& score, BoolCallback callback);
    void GetScoreAll(ScoresCallback callback);
    void GetBackupScore(const std::string& uniqueId, BackupCallback callback);
    void IsReward(const std::string& uniqueId, BoolCallback callback);
    void ReceiveReward(const std::string& uniqueId, BoolCallback callback);

    static int CompareRanking(const UserScore& a, const UserScore& b);
    static Engine::DateTime ConvertTime(int64_t milliseconds);

    // The database this manager talks to; the shared one unless another was given before Init.
    void setDatabase(std::shared_ptr<Engine::CloudDatabase> database);

private:
    std::shared_ptr<Engine::CloudDatabase> database();

    bool m_initialize = false;
    Engine::CloudDbReference m_dbref;
    BoolCallback m_initCallback;
    eDependencyStatus m_dependencyStatus = eDependencyStatus::UnavailableOther;
    std::shared_ptr<Engine::CloudDatabase> m_database;
};

}  // namespace Kesh::Ranking::Tidecrest
