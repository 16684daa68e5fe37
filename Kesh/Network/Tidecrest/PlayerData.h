#pragma once
// One player's networked object: the profile for matchmaking, the equipped option items, the start and
// map-loaded flags and the running score, plus casts, catch-popup choices and emoticons as remote calls
// (1 CastStart, 2 CastEnd, 3 CatchFishPopup, 4 SetChat). Only its own client writes it; what the other
// client's copy shows is checked against the tables first (MatchPeerValidator).
// Networked words: matchingData (78), equipItemData (32), isStartGame (1), isMapLoaded (1), scoreData (3).
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Engine/Net/NetworkBehaviour.h"
#include "Engine/Net/NetworkChangeDetector.h"
#include "Kesh/Network/Tidecrest/MatchDataTypes.h"

namespace Kesh::Network::Tidecrest {

class GameController;
class INetResult;

class PlayerData : public Engine::NetworkBehaviour {
public:
    static constexpr size_t kMatchingOffset = 0;
    static constexpr size_t kEquipOffset = 78;
    static constexpr size_t kStartOffset = 110;
    static constexpr size_t kMapLoadedOffset = 111;
    static constexpr size_t kScoreOffset = 112;
    static constexpr size_t kWords = 115;

    size_t wordCount() const override { return kWords; }
    void spawned() override;
    void render() override;
    void stateAuthorityChanged() override;
    void handleRpc(int index, std::optional<int32_t> arg) override;

    void SetMatching(const std::string& nickName, int iconId, int frameId, int avatarId, int costumeId, int boatId,
                     int rodId, int reelId, int fishLineId, int defaultBaitId, int userGradeId, int win, int lose,
                     const std::map<int, int>& equipItems);
    void SetStartGame();
    void SetMapLoaded();
    void EquipItem(int category, int itemId);
    void UpgradeItem(int rodId, int reelId, int fishLineId);
    void CatchFish(int fishId, int score);
    void SetChat(int emoId);

    void RPC_CastStart();
    void RPC_CastEnd();
    void RPC_CatchFishPopup(CatchFishPopupSelect catchFishPopupSelectType);
    void RPC_SetChat(int emoId);

    // Networked state; on the other client's copy, as checked.
    MatchingData matchingData() const;
    EquipItemData equipItemData() const;
    bool isStartGame() const;
    bool isMapLoaded() const;
    ScoreData scoreData() const;
    // This client owns the object (it is not a mirrored copy).
    bool isMe() const { return hasStateAuthority(); }

    std::function<void()> onStateChanged;

private:
    void raise(const std::shared_ptr<INetResult>& result);

    Engine::NetworkChangeDetector m_changeDetector;
    // The other client's values as last checked, keyed by the words they came from.
    mutable std::vector<int32_t> m_checkedMatchingWords, m_checkedEquipWords;
    mutable MatchingData m_checkedMatching;
    mutable EquipItemData m_checkedEquip;
};

}  // namespace Kesh::Network::Tidecrest
