#pragma once
// The values that travel inside the networked match objects, with their fixed word layouts. Decoding words
// from the other client never reads past the block and clamps counts to the capacities.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace Kesh::Network::Tidecrest {

enum class CatchFishPopupSelect : int { Sell = 0, UseBait = 1 };

struct MatchingData {
    static constexpr size_t kNameCapacity = 64;
    static constexpr size_t kWords = 78;  // 312 bytes

    std::string nickName;
    int iconId = 0;
    int frameId = 0;
    int avatarId = 0;
    int costumeId = 0;
    int boatId = 0;
    int rodId = 0;
    int reelId = 0;
    int fishLineId = 0;
    int defaultBaitId = 0;
    int userGradeId = 0;
    int win = 0;
    int lose = 0;
    bool isReady = false;

    MatchingData() = default;
    MatchingData(std::string nickName, int iconId, int frameId, int avatarId, int costumeId, int boatId, int rodId,
                 int reelId, int fishLineId, int defaultBaitId, int userGradeId, int win, int lose, bool isReady);

    void toWords(std::span<int32_t> out) const;
    static MatchingData fromWords(std::span<const int32_t> in);
    bool operator==(const MatchingData&) const = default;
};

struct EquipItemData {
    static constexpr size_t kCapacity = 7;
    static constexpr size_t kWords = 32;  // 128 bytes

    bool isMatchReady = false;
    std::map<int, int> equipItems;  // ability type -> option item id

    EquipItemData() = default;
    explicit EquipItemData(int ignored);
    // Sets the item of a present category, or adds the category while there is room (false when full).
    bool SetItem(int category, int itemId);

    void toWords(std::span<int32_t> out) const;
    static EquipItemData fromWords(std::span<const int32_t> in);
    bool operator==(const EquipItemData&) const = default;
};

struct ScoreData {
    static constexpr size_t kWords = 3;
    int fishId = 0;
    int fishScore = 0;
    int totalScore = 0;

    ScoreData() = default;
    ScoreData(int fishId, int fishScore) : fishId(fishId), fishScore(fishScore) {}

    void toWords(std::span<int32_t> out) const;
    static ScoreData fromWords(std::span<const int32_t> in);
    bool operator==(const ScoreData&) const = default;
};

// Declared by the match protocol; emoticons travel as the argument of the chat remote call.
struct ChatData {
    int emoId = 0;
    explicit ChatData(int emoId) : emoId(emoId) {}
};

}  // namespace Kesh::Network::Tidecrest
