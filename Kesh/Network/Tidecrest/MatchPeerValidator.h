#pragma once
// Checks what the other client sends against the game's tables before the game uses it. An unknown id is
// logged and dropped (a profile id reads as 0, an equipment pair is left out, a catch or emoticon is not
// reported); a value out of range is treated the same.
#include <optional>

#include "Kesh/Network/Tidecrest/MatchDataTypes.h"

namespace Kesh::Network::Tidecrest {

class MatchPeerValidator {
public:
    static MatchingData checkMatching(const MatchingData& data);
    static EquipItemData checkEquipment(const EquipItemData& data);
    // Null when the catch cannot be taken.
    static std::optional<ScoreData> checkScore(const ScoreData& data);
    static bool checkEmoticon(int emoId);
    static bool checkPopupSelect(int select);
};

}  // namespace Kesh::Network::Tidecrest
