/*
 * Filters decoded values from the other client. Profile and equipment data are copied and
 * repaired, so one bad id costs a single field or pair, while scores, emoticons and popup choices
 * are taken or refused whole. Table lookups go through known(), and no state is kept between
 * calls.
 */
#include "Kesh/Network/Tidecrest/MatchPeerValidator.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/Pattern/ServiceSlot.h"
#include "Kesh/Network/Tidecrest/IMatchTables.h"
#include "Scripts/Constant/GameEnums.h"

namespace Kesh::Network::Tidecrest {

using Corvex::Console;

namespace {

// The sign test comes first, so 0 and negative ids are refused without a lookup or the
// missing-tables error. The slot is read at each call, so the answer follows whatever tables are
// installed at that moment.
bool known(eMatchTable table, int id) {
    if (id <= 0) return false;
    const IMatchTables* tables = ServiceSlot<IMatchTables>::current();
    if (!tables) {
        Console::error("match: no tables to check an id from the other player against");
        return false;
    }
    return tables->existRow(table, id);
}

// A profile id of the other player that no table row bears is dropped.
void checkId(int& id, eMatchTable table, const char* what) {
    // 0 stands for no choice and passes without a warning, although known() would refuse it. An id
    // of -5 fails in known() and becomes 0.
    if (id == 0 || known(table, id)) return;
    Console::warning("match: unknown {0} id {1} from the other player; ignored", what, id);
    id = 0;
}

}  // namespace

MatchingData MatchPeerValidator::checkMatching(const MatchingData& data) {
    MatchingData d = data;
    checkId(d.iconId, eMatchTable::UserIcon, "icon");
    checkId(d.frameId, eMatchTable::UserFrame, "frame");
    checkId(d.avatarId, eMatchTable::Crew, "crew");
    checkId(d.costumeId, eMatchTable::Costume, "costume");
    checkId(d.boatId, eMatchTable::Boat, "boat");
    checkId(d.rodId, eMatchTable::Rod, "rod");
    checkId(d.reelId, eMatchTable::Reel, "reel");
    checkId(d.fishLineId, eMatchTable::FishLine, "fish line");
    checkId(d.userGradeId, eMatchTable::UserGrade, "grade");
    // The bait is a size and not a table id, so it is checked by range, both ends included; the
    // fallback 0 lies inside that range.
    if (d.defaultBaitId < 0 || d.defaultBaitId > static_cast<int>(eSizeType::BigHuge)) {
        Console::warning("match: unknown bait size {0} from the other player; ignored", d.defaultBaitId);
        d.defaultBaitId = 0;
    }
    if (d.win < 0 || d.lose < 0) {
        Console::warning("match: negative win/lose counts from the other player; ignored");
        // Each count is repaired alone: -1 wins and 12 losses become 0 and 12.
        if (d.win < 0) d.win = 0;
        if (d.lose < 0) d.lose = 0;
    }
    return d;
}

EquipItemData MatchPeerValidator::checkEquipment(const EquipItemData& data) {
    EquipItemData d;
    // The ready flag is passed on as sent, even if each pair below is dropped.
    d.isMatchReady = data.isMatchReady;
    for (const auto& [category, itemId] : data.equipItems) {
        // Both bounds are included. An ability type numbered outside them would be dropped here
        // until the bounds are widened.
        const bool categoryOk = category >= static_cast<int>(eAbilityType::BaitGuard) &&
                                category <= static_cast<int>(eAbilityType::Sinker);
        // 0 is a slot whose last item was used up: the other side must see it emptied.
        if (!categoryOk || (itemId != 0 && !known(eMatchTable::OptionItem, itemId))) {
            Console::warning("match: unknown equipment {0}:{1} from the other player; ignored", category, itemId);
            continue;
        }
        d.equipItems.emplace(category, itemId);
    }
    return d;
}

std::optional<ScoreData> MatchPeerValidator::checkScore(const ScoreData& data) {
    // This must come before the fish lookup, because known() refuses id 0 and the starting score
    // would be logged as a bad catch.
    if (data.fishId == 0 && data.fishScore == 0 && data.totalScore == 0) return data;  // nothing caught yet
    if (!known(eMatchTable::Fish, data.fishId)) {
        Console::warning("match: unknown fish id {0} from the other player; ignored", data.fishId);
        return std::nullopt;
    }
    // The total includes this catch, so it cannot be smaller: 30 with a total of 20 is refused, 30
    // with 30 passes.
    if (data.fishScore < 0 || data.totalScore < data.fishScore) {
        Console::warning("match: impossible score {0}/{1} from the other player; ignored", data.fishScore,
                         data.totalScore);
        return std::nullopt;
    }
    return data;
}

bool MatchPeerValidator::checkEmoticon(int emoId) {
    if (known(eMatchTable::Emoticon, emoId)) return true;
    Console::warning("match: unknown emoticon id {0} from the other player; ignored", emoId);
    return false;
}

bool MatchPeerValidator::checkPopupSelect(int select) {
    // The choice arrives as a plain int, so it is compared with both enum values before a caller
    // casts it.
    if (select == static_cast<int>(CatchFishPopupSelect::Sell) || select == static_cast<int>(CatchFishPopupSelect::UseBait))
        return true;
    Console::warning("match: unknown catch popup choice {0} from the other player; ignored", select);
    return false;
}

}  // namespace Kesh::Network::Tidecrest
