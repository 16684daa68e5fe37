#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <string>

#include "Engine/Core/Log.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/UserCarry.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserStatus.h"
#include "tests/Scripts/PVP/MatchFixture.h"

namespace {

using MatchTest::MatchFixture;
using State = PlayerControllerBase::eState;

const FishRow* fishRow(int id) { return UserTimeSupport::findRow<FishTable>(eTable::Fish, id); }

// A fish too big for the bait grade: its bite fails by grade.
int tooBigFish(eSizeType bait) {
    for (const auto& row : GameTableManager::instance().getTable<FishTable>(eTable::Fish)->rows())
        if (static_cast<int>(row.eSizeType) > static_cast<int>(bait) + 1) return row.id;
    return 0;
}

// The bot match from the room to its first two catches: each step on the bot's timers, the score 10 per
// fish while the catch panel gets the fish's own match score, the fish shown 2 s and handed back.
TEST_F(MatchFixture, TheBotOpponentCastsCatchesAndLetsGoOnItsTimers) {
    makeRoom(true);
    buildMatch();
    EXPECT_TRUE(inState(ownController, State::None));
    EXPECT_TRUE(inState(opponentController, State::None));
    EXPECT_TRUE(bot->active);
    EXPECT_FALSE(real->active);
    EXPECT_EQ(match->activeGameController(), bot);

    // Info 5 s and Ready 5 s, then both controllers play.
    frame();
    EXPECT_TRUE(bot->isState(Flow::Info));
    play();
    EXPECT_NEAR(time, 10.0f, 0.05f);
    const float playAt = time;
    EXPECT_TRUE(inState(ownController, State::Idle));
    EXPECT_TRUE(inState(opponentController, State::Idle));

    ASSERT_TRUE(frameUntil([this] { return inState(opponentController, State::Casting); }));
    EXPECT_NEAR(time - playAt, 3.0f, 0.05f);
    ASSERT_TRUE(frameUntil([this] { return inState(opponentController, State::Reeling); }));
    const float landedAt = time;
    EXPECT_NEAR(opponentRig->playerHook()->position().x, opponentRig->position().x + 5.0f, 0.5f);
    ASSERT_TRUE(frameUntil([this] { return inState(opponentController, State::ReelRewind); }));
    EXPECT_NEAR(time - landedAt, 3.0f, 0.05f);
    const int fishId = opponentController->fishingResult().fishId;
    const FishRow* row = fishRow(fishId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(opponentController->fishingResult().result, eFishingResult::Success);
    auto* hanging = dynamic_cast<Fish*>(opponentRig->playerHook()->hangedFish());
    ASSERT_NE(hanging, nullptr);
    EXPECT_EQ(hanging->tableId(), fishId);
    EXPECT_EQ(hanging->createType(), eFishCreateType::None);
    EXPECT_TRUE(botEvents.empty());

    // Wound in: the bot's score and the catch panel, then 2 s showing the fish.
    ASSERT_TRUE(frameUntil([this] { return inState(opponentController, State::ReelingFinish); }));
    const float inAt = time;
    EXPECT_EQ(bot->opponentScore, 10);
    EXPECT_EQ(bot->myScore, 0);
    EXPECT_EQ(botEvents, (std::vector<std::string>{"score 1 10", "catch " + std::to_string(fishId) + " " +
                                                                      std::to_string(row->pvpScore)}));
    ASSERT_TRUE(frameUntil([this] { return inState(opponentController, State::Idle); }));
    EXPECT_NEAR(time - inAt, 2.0f, 0.05f);
    EXPECT_EQ(opponentRig->playerHook()->hangedFish(), nullptr);
    EXPECT_EQ(opponentController->fishingResult().result, eFishingResult::None);
    EXPECT_FALSE(hanging->object()->activeSelf());  // back in its pool

    // The loop goes on: 3 s idle, a second fish.
    const float idleAt = time;
    ASSERT_TRUE(frameUntil([this] { return inState(opponentController, State::Casting); }));
    EXPECT_NEAR(time - idleAt, 3.0f, 0.05f);
    ASSERT_TRUE(frameUntil([this] { return bot->opponentScore == 20; }));

    // The playing phase ends 30 s after it began: both controllers stop.
    ASSERT_TRUE(frameUntil([this] { return bot->isState(Flow::End); }));
    EXPECT_NEAR(time - playAt, 30.0f, 0.05f);
    EXPECT_TRUE(inState(ownController, State::None));
    EXPECT_TRUE(inState(opponentController, State::None));
    const int finalScore = bot->opponentScore;
    EXPECT_EQ(finalScore % 10, 0);
    frames(600);
    EXPECT_TRUE(inState(opponentController, State::None));
    EXPECT_EQ(bot->opponentScore, finalScore);
}

// The local player's catch in a bot match: no session send matters; the fish's match score goes to the
// own side of the bot flow and shows as a floating text; a second later the controller is back in Idle.
TEST_F(MatchFixture, AnOwnCatchInABotMatchScoresTheFishForTheOwnSide) {
    makeRoom(true);
    buildMatch();
    play();
    castOwn();
    fishArmed = true;
    ASSERT_TRUE(frameUntil([this] { return fish->bitten; }));
    EXPECT_EQ(ownController->fishingResult().result, eFishingResult::Success);
    reelOwn();
    ASSERT_TRUE(inState(ownController, State::ReelingFinish));
    const FishRow* row = fishRow(fish->tableId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(bot->myScore, row->pvpScore);
    const std::string ownScore = "score 0 " + std::to_string(row->pvpScore);
    EXPECT_NE(std::find(botEvents.begin(), botEvents.end(), ownScore), botEvents.end());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "+" + ExtensionHelper::intComma(row->pvpScore));
    // A second later the match's catch popup opens.
    EXPECT_FALSE(windowOpen(eWindow::PVPSuccessWindow));
    frames(65);
    EXPECT_TRUE(windowOpen(eWindow::PVPSuccessWindow));
    EXPECT_TRUE(inState(ownController, State::Idle));
    EXPECT_EQ(ownController->fishingResult().result, eFishingResult::None);
}

// Whatever was under way when the match ends, the controllers stay in None: the catch popup's delay, a hook
// still flying, the pause after a failed bite.
class MatchEndTest;
struct PendingCase {
    const char* name;
    std::function<void(MatchEndTest&)> start;  // leaves the own controller with its step pending
    bool resultCleared = false;                // the pending step clears the fishing result
};
void PrintTo(const PendingCase& c, std::ostream* os) { *os << c.name; }

class MatchEndTest : public MatchFixture, public ::testing::WithParamInterface<PendingCase> {
public:
    void castLand() { castOwn(); }
    void reel() { reelOwn(); }
    void bite(int tableId) {
        fish->tableId = tableId;
        fishArmed = true;
        ASSERT_TRUE(frameUntil([this] { return fish->bitten; }));
    }
    void startCast() {
        press();
        frames(20);
        release();
        ASSERT_TRUE(inState(ownController, State::Casting));
    }
    bool ownIn(State s) const { return inState(ownController, s); }
    void waitOpponentCasting() {
        ASSERT_TRUE(frameUntil([this] { return inState(opponentController, State::Casting); }));
    }
    eSizeType ownBait() const { return ownController->status().curBaitSize; }
};

TEST_P(MatchEndTest, TheOwnControllerStaysNoneAfterTheMatchEnds) {
    makeRoom(true);
    buildMatch();
    play();
    GetParam().start(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(inState(ownController, State::None));
    Engine::LogCapture log;
    bot->setState(Flow::End);
    EXPECT_TRUE(inState(ownController, State::None));
    EXPECT_TRUE(inState(opponentController, State::None));
    frames(600);
    EXPECT_TRUE(inState(ownController, State::None)) << "state " << ownController->getCurStateCase();
    EXPECT_TRUE(inState(opponentController, State::None)) << "state " << opponentController->getCurStateCase();
    EXPECT_FALSE(log.contains(eWindow::PVPSuccessWindow));  // no catch popup after the playing phase
    if (GetParam().resultCleared) {
        EXPECT_EQ(ownController->fishingResult().result, eFishingResult::None);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pending, MatchEndTest,
    ::testing::Values(
        PendingCase{"catch popup delay",
                    [](MatchEndTest& t) {
                        t.castLand();
                        t.bite(1);
                        t.reel();
                        ASSERT_TRUE(t.ownIn(State::ReelingFinish));
                    },
                    true},
        PendingCase{"hook in flight", [](MatchEndTest& t) { t.startCast(); }},
        PendingCase{"failed bite pause",
                    [](MatchEndTest& t) {
                        const int big = tooBigFish(t.ownBait());
                        ASSERT_NE(big, 0);
                        t.castLand();
                        t.bite(big);
                        ASSERT_TRUE(t.ownIn(State::Fail));
                    }},
        PendingCase{"opponent hook in flight", [](MatchEndTest& t) { t.waitOpponentCasting(); }}),
    [](const ::testing::TestParamInfo<PendingCase>& info) {
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

}  // namespace

namespace {

// In a match the boat's reach only says so (never the move-more ad, whatever the ad settings), and a full
// catch bag does not stop a cast.
TEST_F(MatchFixture, TheOwnControllerHasNoMoveMoreAdAndNoCarryLimit) {
    User::instance().userInfo().setIsNoAds(false);
    makeRoom(true);
    buildMatch();
    play();
    for (int i = 0; i < ownController->status().carryLimit + 2; ++i) User::instance().userCarry().addFish(1);
    ASSERT_GE(User::instance().userCarry().count(), ownController->status().carryLimit);

    texts.clear();
    m_services.clear();
    ownController->onMoveOver(Player::MoveOver::BoatOver);
    EXPECT_EQ(soundIds(), std::vector<int>{11005});
    EXPECT_EQ(texts, std::vector<std::string>{StringHelper::get(2021)});
    EXPECT_FALSE(windowOpen(eWindow::MoveAdsWindow));

    press();
    frame();
    EXPECT_TRUE(inState(ownController, State::ControlPower));
    release();
    EXPECT_TRUE(inState(ownController, State::Casting));
}

// Both boats run the same fishing loop, but only the own one is tied to this device: the HUD's button moves
// the own boat alone (the other player's inputs only raise their events), and the other player's bait choice
// and item use leave this player's bait grade and items alone.
TEST_F(MatchFixture, OnlyTheOwnBoatTakesTheHudAndThePlayersRecords) {
    const OptionItemRow* guard = nullptr;
    for (const auto& row : GameTableManager::instance().getTable<OptionItemTable>(eTable::OptionItem)->rows())
        if (row.eAbilityType == eAbilityType::BaitGuard) guard = &row;
    ASSERT_NE(guard, nullptr);
    UserOptionItem& items = User::instance().userOptionItem();
    items.acquire(guard->id, 2);
    ASSERT_TRUE(items.equip(eAbilityType::BaitGuard, guard->id));
    makeRoom(true);
    buildMatch();
    play();
    ASSERT_TRUE(inState(opponentController, State::Idle));
    int opponentPresses = 0;
    opponentController->onControlPowerStart.addListener([&] { ++opponentPresses; });

    press();
    frame();
    EXPECT_TRUE(inState(ownController, State::ControlPower));
    EXPECT_TRUE(inState(opponentController, State::Idle));
    EXPECT_EQ(opponentPresses, 0);
    opponentController->inputControlPowerStart();
    EXPECT_EQ(opponentPresses, 1);
    EXPECT_TRUE(inState(opponentController, State::Idle));
    release();

    const eSizeType ownBait = User::instance().userStatus().eCurrentBaitSize();
    ASSERT_NE(ownBait, eSizeType::Huge);
    m_services.clear();
    opponentController->changeBaitSize(eSizeType::Huge, false);
    opponentController->useItem(eAbilityType::BaitGuard);
    opponentController->setDamage();
    EXPECT_EQ(opponentController->status().curBaitSize, eSizeType::Huge);
    EXPECT_EQ(User::instance().userStatus().eCurrentBaitSize(), ownBait);
    EXPECT_EQ(items.getCount(guard->id), 2);
    EXPECT_TRUE(soundIds().empty());  // the bait-loss sound is the own boat's
}

}  // namespace
