/*
 * Stores one player's match state in networked words and turns changes and remote calls into
 * events for the listeners of NetManager. The setters pack values into their slice of the words;
 * render compares the words with those seen before and raises an event for changed equipment or
 * score. Casts, popup choices and emoticons skip the words and arrive through handleRpc. Values of
 * the other client pass MatchPeerValidator before they are handed on, while this client's own
 * values are used as they are. spawned must run before render, because it sets up the change
 * detector.
 */
#include "Kesh/Network/Tidecrest/PlayerData.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Net/MatchRunner.h"
#include "Engine/Net/NetworkObject.h"
#include "Kesh/Network/Tidecrest/GameController.h"
#include "Kesh/Network/Tidecrest/MatchPeerValidator.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Kesh/Network/Tidecrest/NetResults.h"

namespace Kesh::Network::Tidecrest {

using Corvex::Console;

namespace {
// These numbers are sent and also switched on in handleRpc, so clients that play together must
// agree on them.
constexpr int kRpcCastStart = 1;
constexpr int kRpcCastEnd = 2;
constexpr int kRpcCatchFishPopup = 3;
constexpr int kRpcSetChat = 4;
}  // namespace

void PlayerData::spawned() {
    // The slices cover all words without a gap: 78 + 32 + 1 + 1 + 3 = 115. render compares these
    // names as text, so a name changed here must change there too.
    m_changeDetector.init(allWords(), {{"matchingData", kMatchingOffset, MatchingData::kWords},
                                       {"equipItemData", kEquipOffset, EquipItemData::kWords},
                                       {"isStartGame", kStartOffset, 1},
                                       {"isMapLoaded", kMapLoadedOffset, 1},
                                       {"scoreData", kScoreOffset, ScoreData::kWords}});
    Engine::MatchRunner* r = runner();
    if (!r) return;
    for (Engine::NetworkObject* no : r->objects())
        if (auto* controller = no->object()->getComponent<GameController>()) {
            // The controller must already be among the runner's objects; otherwise this player is
            // not tracked and only the warning below is left.
            controller->TrackNewPlayer(networkObject());
            return;
        }
    Console::warning("match: a player object came alive before the match controller");
}

void PlayerData::stateAuthorityChanged() {
    if (!onStateChanged) return;
    // Moved out and cleared before the call, so the action runs once and may itself set a new
    // onStateChanged.
    auto action = std::move(onStateChanged);
    onStateChanged = nullptr;
    action();
}

void PlayerData::raise(const std::shared_ptr<INetResult>& result) {
    NetManager* manager = NetManager::forRunner(runner());
    if (manager && manager->onResult.hasListeners()) manager->onResult.invoke(result);
}

MatchingData PlayerData::matchingData() const {
    const auto w = readWords(kMatchingOffset, MatchingData::kWords, "matchingData");
    if (isMe()) return MatchingData::fromWords(w);
    // The check runs again only when the words differ from those checked last. The cache starts
    // empty, so the first read never matches and is checked.
    if (!std::equal(w.begin(), w.end(), m_checkedMatchingWords.begin(), m_checkedMatchingWords.end())) {
        m_checkedMatchingWords.assign(w.begin(), w.end());
        m_checkedMatching = MatchPeerValidator::checkMatching(MatchingData::fromWords(w));
    }
    return m_checkedMatching;
}

EquipItemData PlayerData::equipItemData() const {
    const auto w = readWords(kEquipOffset, EquipItemData::kWords, "equipItemData");
    if (isMe()) return EquipItemData::fromWords(w);
    if (!std::equal(w.begin(), w.end(), m_checkedEquipWords.begin(), m_checkedEquipWords.end())) {
        m_checkedEquipWords.assign(w.begin(), w.end());
        m_checkedEquip = MatchPeerValidator::checkEquipment(EquipItemData::fromWords(w));
    }
    return m_checkedEquip;
}

bool PlayerData::isStartGame() const { return readWords(kStartOffset, 1, "isStartGame")[0] != 0; }
bool PlayerData::isMapLoaded() const { return readWords(kMapLoadedOffset, 1, "isMapLoaded")[0] != 0; }

// Unlike the two getters above, this checks on each call; a score of the other client that fails
// reads as a blank ScoreData.
ScoreData PlayerData::scoreData() const {
    const ScoreData raw = ScoreData::fromWords(readWords(kScoreOffset, ScoreData::kWords, "scoreData"));
    if (isMe()) return raw;
    return MatchPeerValidator::checkScore(raw).value_or(ScoreData{});
}

void PlayerData::SetMatching(const std::string& nickName, int iconId, int frameId, int avatarId, int costumeId,
                             int boatId, int rodId, int reelId, int fishLineId, int defaultBaitId, int userGradeId,
                             int win, int lose, const std::map<int, int>& equipItems) {
    int32_t words[MatchingData::kWords];
    MatchingData(nickName, iconId, frameId, avatarId, costumeId, boatId, rodId, reelId, fishLineId, defaultBaitId,
                 userGradeId, win, lose, true)
        .toWords(words);
    writeWords(kMatchingOffset, words, "matchingData");
    EquipItemData equip = EquipItemData::fromWords(readWords(kEquipOffset, EquipItemData::kWords, "equipItemData"));
    // Only categories not yet equipped are filled in, so an item set earlier through EquipItem
    // stays. With {3: 11} present, the arguments {3: 7, 5: 9} lead to {3: 11, 5: 9}.
    for (const auto& [category, itemId] : equipItems)
        if (!equip.equipItems.count(category) && !equip.SetItem(category, itemId))
            Console::warning("match: no room for equipment category {0}", category);
    equip.isMatchReady = true;
    int32_t equipWords[EquipItemData::kWords];
    equip.toWords(equipWords);
    writeWords(kEquipOffset, equipWords, "equipItemData");
}

// Nothing in this class sets the flag back to 0.
void PlayerData::SetStartGame() {
    const int32_t v = 1;
    writeWords(kStartOffset, std::span<const int32_t>(&v, 1), "isStartGame");
}

void PlayerData::SetMapLoaded() {
    const int32_t v = 1;
    writeWords(kMapLoadedOffset, std::span<const int32_t>(&v, 1), "isMapLoaded");
}

void PlayerData::EquipItem(int category, int itemId) {
    // The whole slice is read, changed and written back, so the other categories and the ready
    // flag survive. When SetItem finds no room, nothing is written.
    EquipItemData equip = EquipItemData::fromWords(readWords(kEquipOffset, EquipItemData::kWords, "equipItemData"));
    if (!equip.SetItem(category, itemId)) {
        Console::warning("match: no room for equipment category {0}", category);
        return;
    }
    int32_t words[EquipItemData::kWords];
    equip.toWords(words);
    writeWords(kEquipOffset, words, "equipItemData");
}

void PlayerData::UpgradeItem(int rodId, int reelId, int fishLineId) {
    MatchingData m = MatchingData::fromWords(readWords(kMatchingOffset, MatchingData::kWords, "matchingData"));
    m.rodId = rodId;
    m.reelId = reelId;
    m.fishLineId = fishLineId;
    int32_t words[MatchingData::kWords];
    m.toWords(words);
    writeWords(kMatchingOffset, words, "matchingData");
}

void PlayerData::CatchFish(int fishId, int score) {
    const ScoreData before = ScoreData::fromWords(readWords(kScoreOffset, ScoreData::kWords, "scoreData"));
    // Holds the latest catch together with the running total: 120 before and a catch of 35 give
    // 155.
    ScoreData next(fishId, score);
    // A total that would overflow stays at the largest value.
    const long long total = static_cast<long long>(before.totalScore) + score;
    next.totalScore = static_cast<int>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
    int32_t words[ScoreData::kWords];
    next.toWords(words);
    writeWords(kScoreOffset, words, "scoreData");
}

void PlayerData::SetChat(int emoId) { RPC_SetChat(emoId); }

void PlayerData::RPC_CastStart() { sendRpc(kRpcCastStart); }
void PlayerData::RPC_CastEnd() { sendRpc(kRpcCastEnd); }
void PlayerData::RPC_CatchFishPopup(CatchFishPopupSelect select) { sendRpc(kRpcCatchFishPopup, static_cast<int32_t>(select)); }
void PlayerData::RPC_SetChat(int emoId) { sendRpc(kRpcSetChat, emoId); }

void PlayerData::handleRpc(int index, std::optional<int32_t> arg) {
    const bool mine = isMe();
    switch (index) {
    case kRpcCastStart: raise(std::make_shared<CastStartResult>(mine, this)); break;
    case kRpcCastEnd: raise(std::make_shared<CastEndResult>(mine, this)); break;
    case kRpcCatchFishPopup:
        // A call without its argument is dropped. The value is checked only when it came from the
        // other client.
        if (!arg || (!mine && !MatchPeerValidator::checkPopupSelect(*arg))) return;
        raise(std::make_shared<CatchFishPopupResult>(mine, static_cast<CatchFishPopupSelect>(*arg), this));
        break;
    case kRpcSetChat:
        if (!arg || (!mine && !MatchPeerValidator::checkEmoticon(*arg))) return;
        raise(std::make_shared<ChatResult>(mine, *arg));
        break;
    default: Console::warning("match: unknown remote call {0}; ignored", index); break;
    }
}

void PlayerData::render() {
    if (!isSpawned()) return;
    const auto& changed = m_changeDetector.detect(allWords());
    const bool mine = isMe();
    for (const auto& name : changed) {
        // A listener called in the previous round may have ended the match and despawned this
        // object.
        if (!isSpawned()) return;
        if (name == "matchingData") {
            Console::info("matchingdata changed: {0}", matchingData().nickName);
        } else if (name == "equipItemData") {
            // No check is needed before raising, because the listener reads the items through
            // equipItemData, which checks them.
            raise(std::make_shared<EquipItemResult>(mine, this));
        } else if (name == "scoreData") {
            // A score of the other client that fails the check raises no event, so listeners are
            // not told of a catch that scoreData would show as blank.
            if (!mine && !MatchPeerValidator::checkScore(ScoreData::fromWords(
                              readWords(kScoreOffset, ScoreData::kWords, "scoreData"))))
                continue;
            raise(std::make_shared<CatchFishResult>(mine, this));
        }
    }
}

}  // namespace Kesh::Network::Tidecrest
