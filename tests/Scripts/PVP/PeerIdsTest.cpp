/*
 * Gives the opponent's side of a match ids without a table row and values outside their enums, and
 * checks that each is logged and has no effect. Bad values come in two ways: through the room's
 * player data, which is edited between makeRoom and buildMatch, and through calls on the
 * opponent's controller once the match is built. Each case carries its own action and the log text
 * it expects. A last test sends good values through the same calls, from cast to bait choice.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <map>
#include <string>

#include "Engine/Core/Log.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/FishTable.h"
#include "tests/Scripts/PVP/MatchFixture.h"

namespace {

using MatchTest::MatchFixture;
using State = PlayerControllerBase::eState;

// One hostile value in the other player's match data.
struct DataCase {
    // Shown in failure messages, and turned into the test's name by the generator below.
    const char* name;
    // Runs on the room's opponent data before the match is built from it.
    std::function<void(PVPPlayerData&)> edit;
    const char* logged;
    // Answers true when the opponent's status shows the value as if it were not there.
    std::function<bool(const PlayerStatus&)> neutral;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the struct's raw bytes.
void PrintTo(const DataCase& c, std::ostream* os) { *os << c.name; }

// The fixture already brings the test base class, so only the parameter interface is added.
// TestWithParam would bring in a second test base.
class HostileDataTest : public MatchFixture, public ::testing::WithParamInterface<DataCase> {};

// A bot match whose opponent carries the value: the status reads it as nothing, an error line names it, and
// 20 s of the bot's timers run on the rig without a crash.
TEST_P(HostileDataTest, AnIdWithoutARowIsIgnoredWithALogLine) {
    // Opened before buildMatch, because the lines looked for are written while the match is built.
    Engine::LogCapture log;
    LocalPVPRoom& room = makeRoom(true);
    GetParam().edit(room.opponenetPlayerData);
    buildMatch();
    // Checked before play(), so the line has to come from building the match and not from a later
    // frame.
    EXPECT_TRUE(log.contains(Engine::LogType::Error, GetParam().logged)) << GetParam().logged;
    EXPECT_TRUE(GetParam().neutral(opponentController->status())) << opponentController->status().ToString();
    play();
    // 1200 frames for 20 s means 60 frames a second.
    frames(1200);
    EXPECT_TRUE(bot->isState(Flow::Play));
}

const std::map<eAbilityType, int> kNoEquip;

// Each case changes one field and leaves the others as the room set them, so a failure points to
// that field. INT_MIN and INT_MAX cover both ends of the id range.
INSTANTIATE_TEST_SUITE_P(
    Peer, HostileDataTest,
    ::testing::Values(
        DataCase{"boat", [](PVPPlayerData& d) { d.boatId = 999999; }, "Opponent boat 999999",
                 [](const PlayerStatus& s) { return s.boatId == 0 && s.boatSpeed == 0.0f && s.boatMoveLimit == 0.0f; }},
        DataCase{"crew", [](PVPPlayerData& d) { d.crewId = -1; }, "Opponent crew -1",
                 [](const PlayerStatus& s) { return s.crewId == 0; }},
        DataCase{"costume", [](PVPPlayerData& d) { d.costumeId = INT_MAX; }, "Opponent costume 2147483647",
                 [](const PlayerStatus& s) { return s.costumeId == 0; }},
        DataCase{"rod", [](PVPPlayerData& d) { d.rodId = 0; }, "Opponent rod 0",
                 [](const PlayerStatus& s) { return s.power == 0.0f; }},
        DataCase{"reel", [](PVPPlayerData& d) { d.reelId = INT_MIN; }, "Opponent reel -2147483648",
                 [](const PlayerStatus& s) {
                     // Without a reel the length comes from the line alone, so it must equal the
                     // length in row 15. The null check makes a missing row fail the case instead
                     // of crashing it.
                     const auto* line = UserTimeSupport::findRow<FishLineTable>(eTable::FishLine, 15);
                     return line && s.length == line->length;
                 }},
        DataCase{"line", [](PVPPlayerData& d) { d.fishLineId = 424242; }, "Opponent line 424242",
                 [](const PlayerStatus& s) { return s.length == 0.0f; }},
        DataCase{"bait grade", [](PVPPlayerData& d) { d.defaultBaitSize = static_cast<eSizeType>(77); },
                 "Opponent bait grade 77",
                 [](const PlayerStatus& s) { return s.defaultBaitSize == eSizeType::None && s.curBaitSize == eSizeType::None; }},
        DataCase{"option slot", [](PVPPlayerData& d) { d.startEquipItems = {{static_cast<eAbilityType>(9), 1}}; },
                 "Opponent option slot 9", [](const PlayerStatus& s) { return s.equipItems == kNoEquip; }},
        DataCase{"option item", [](PVPPlayerData& d) { d.startEquipItems = {{eAbilityType::BaitGuard, 999999}}; },
                 "Opponent option item 999999", [](const PlayerStatus& s) { return s.equipItems == kNoEquip; }},
        DataCase{"negative option item", [](PVPPlayerData& d) { d.startEquipItems = {{eAbilityType::Sinker, -4}}; },
                 "Opponent option item -4", [](const PlayerStatus& s) { return s.equipItems == kNoEquip; }}),
    [](const ::testing::TestParamInfo<DataCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "bait grade"
        // becomes "bait_grade". Names must also stay unique within the suite.
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

// One hostile call of the friend match's flow on the opponent's controller.
struct CallCase {
    const char* name;
    // Runs on the opponent's controller after the match is built and set to Idle.
    std::function<void(PVPOpponentPlayerController&)> call;
    const char* logged;
};
void PrintTo(const CallCase& c, std::ostream* os) { *os << c.name; }

class HostileCallTest : public MatchFixture, public ::testing::WithParamInterface<CallCase> {};

TEST_P(HostileCallTest, AnIdWithoutARowChangesNothing) {
    makeRoom(false);
    buildMatch();
    opponentController->setStateCase(State::Idle);
    // Held by value, so the call under test cannot change what it is compared with.
    const PlayerStatus before = opponentController->status();
    const eSizeType baitBefore = opponentController->status().curBaitSize;
    // Opened after the build, so a line from building the match cannot satisfy the check.
    Engine::LogCapture log;
    GetParam().call(*opponentController);
    // Ten frames give a delayed effect of the call time to show before the state is compared.
    frames(10);
    EXPECT_TRUE(log.contains(Engine::LogType::Error, GetParam().logged)) << GetParam().logged;
    EXPECT_EQ(opponentController->fishingResult().result, eFishingResult::None);
    EXPECT_EQ(opponentRig->playerHook()->hangedFish(), nullptr);
    EXPECT_EQ(opponentController->status().equipItems, before.equipItems);
    EXPECT_EQ(opponentController->status().curBaitSize, baitBefore);
    EXPECT_TRUE(inState(opponentController, State::Idle));
}

// Equipment slots arrive here as plain ints, so 9 and 0 go in without a cast. Slot 0 is refused
// like an unknown one, and a popup choice of 5 is logged the same way.
INSTANTIATE_TEST_SUITE_P(
    Peer, HostileCallTest,
    ::testing::Values(
        CallCase{"unknown fish", [](PVPOpponentPlayerController& c) { c.onOpponentCatchFish(999999); }, "fish 999999"},
        CallCase{"negative fish", [](PVPOpponentPlayerController& c) { c.onOpponentCatchFish(-7); }, "fish -7"},
        CallCase{"unknown slot", [](PVPOpponentPlayerController& c) { c.onOpponentEquipItems({{9, 1}}); }, "option slot 9"},
        CallCase{"slot zero", [](PVPOpponentPlayerController& c) { c.onOpponentEquipItems({{0, 1}}); }, "option slot 0"},
        CallCase{"unknown item", [](PVPOpponentPlayerController& c) { c.onOpponentEquipItems({{1, 999999}}); },
                 "option item 999999"},
        CallCase{"direct equip", [](PVPOpponentPlayerController& c) { c.updateEquipItem(eAbilityType::Sinker, INT_MIN); },
                 "option item -2147483648"},
        CallCase{"popup choice", [](PVPOpponentPlayerController& c) { c.onOpponentCatchFishPopup(5); }, "choice 5"}),
    [](const ::testing::TestParamInfo<CallCase>& info) {
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

// The friend match's calls with good values: the cast, the catch hung on the hook, the cast end that winds
// the line in and leaves the fish hanging, then the popup choice to use it as bait, which releases it.
TEST_F(MatchFixture, TheFriendsCastCatchAndBaitChoiceShowOnTheOpponentsBoat) {
    // With false the match runs on the real controller and the bot stays inactive, as the next
    // checks confirm.
    makeRoom(false);
    buildMatch();
    EXPECT_EQ(match->activeGameController(), real);
    EXPECT_TRUE(real->active);
    EXPECT_FALSE(bot->active);
    opponentController->setStateCase(State::Idle);
    opponentController->onOpponentCastStart();
    ASSERT_TRUE(inState(opponentController, State::Casting));
    // Casting turns into Reeling by itself as frames pass. Reeling then holds for another 120
    // frames, until the friend's cast end arrives.
    ASSERT_TRUE(frameUntil([this] { return inState(opponentController, State::Reeling); }));
    frames(120);
    EXPECT_TRUE(inState(opponentController, State::Reeling));  // nothing pulls the line in

    // The cast end first, then the catch on a line already winding in.
    opponentController->onOpponentCastEnd();
    EXPECT_TRUE(inState(opponentController, State::ReelRewind));
    const auto& fishes = GameTableManager::instance().getTable<FishTable>(eTable::Fish)->rows();
    int bigId = 0;
    // The loop does not stop at a match, so the last BigHuge row wins. An id of 0 means the table
    // has none, and the assertion below ends the test.
    for (const auto& row : fishes)
        if (row.eSizeType == eSizeType::BigHuge) bigId = row.id;
    ASSERT_NE(bigId, 0);
    opponentController->onOpponentCatchFish(bigId);
    // The cast gives null both for an empty hook and for something that is not a Fish, and the
    // assertion stops either before tableId() is read.
    auto* hanging = dynamic_cast<Fish*>(opponentRig->playerHook()->hangedFish());
    ASSERT_NE(hanging, nullptr);
    EXPECT_EQ(hanging->tableId(), bigId);
    EXPECT_EQ(opponentController->fishingResult().result, eFishingResult::Success);
    ASSERT_TRUE(frameUntil([this] { return inState(opponentController, State::Idle); }));
    // Reaching Idle clears the result but not the hook: the same fish object must still hang there
    // for the popup choice to act on.
    EXPECT_EQ(opponentController->fishingResult().result, eFishingResult::None);
    EXPECT_EQ(opponentRig->playerHook()->hangedFish(), hanging);
    // The inactive bot controller must not score the friend's catch.
    EXPECT_EQ(bot->opponentScore, 0);

    // Used as bait: one grade below the largest size; the fish goes back to its pool.
    opponentController->onOpponentCatchFishPopup(1);
    // The fish is BigHuge, so the bait becomes Huge.
    EXPECT_EQ(opponentController->status().curBaitSize, eSizeType::Huge);
    EXPECT_EQ(opponentRig->playerHook()->hangedFish(), nullptr);
    // The pointer can still be read because the release switches the object off rather than
    // destroying it.
    EXPECT_FALSE(hanging->object()->activeSelf());

    // The friend's equipment follows, slot by slot.
    opponentController->onOpponentEquipItems({{static_cast<int>(eAbilityType::BaitGuard), 0}});
    // Item 0 is accepted, unlike an unknown item: the slot keeps its key in the map, so count()
    // gives 1, but it does not count as equipped.
    EXPECT_FALSE(opponentController->hasEquipItem(eAbilityType::BaitGuard));
    EXPECT_EQ(opponentController->status().equipItems.count(eAbilityType::BaitGuard), 1u);
}

}  // namespace
