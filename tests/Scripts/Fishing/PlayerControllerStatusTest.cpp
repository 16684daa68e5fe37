#include <gtest/gtest.h>

#include "Engine/Resources/Resources.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/User/UserBoat.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserBuff.h"
#include "Scripts/User/UserFishLine.h"
#include "Scripts/User/UserMap.h"
#include "Scripts/User/UserReel.h"
#include "Scripts/User/UserRod.h"
#include "Scripts/User/UserStatus.h"
#include "Scripts/Helper/StringHelper.h"
#include "tests/Scripts/Fishing/ControllerFixture.h"
#include "tests/support/FishingFlowStandIn.h"

namespace {

using ControllerTest::ControllerFixture;

class PlayerControllerStatusTest : public ControllerFixture {};

TEST_F(PlayerControllerStatusTest, TheStatusComesFromThePlayerModelAndTheRodBuffAddsToThePower) {
    User& user = User::instance();
    // Both sizes are set before build, because the status takes them from the model when the
    // controller is made.
    user.userStatus().setEDefaultBaitSize(eSizeType::Small);
    user.userStatus().setECurrentBaitSize(eSizeType::Large);
    build();
    const PlayerStatus& s = controller->status();
    const float line = user.userFishLine().length();
    // The reel's percentage is a fraction of the line's own length: a line of 100 with a reel at
    // 0.2 gives 100 + 20 = 120.
    EXPECT_FLOAT_EQ(s.length, line + line * user.userReel().lengthPercent());
    EXPECT_FLOAT_EQ(s.power, user.userRod().power());
    EXPECT_EQ(s.defaultBaitHp, UserTimeSupport::commonInt(eCommon::BaitHp));
    EXPECT_EQ(s.curBaitHp, s.defaultBaitHp);
    EXPECT_EQ(s.defaultBaitSize, eSizeType::Small);
    EXPECT_EQ(s.curBaitSize, eSizeType::Large);
    const BoatRow* boat = UserTimeSupport::findRow<BoatTable>(eTable::Boat, user.userBoat().equipId());
    ASSERT_NE(boat, nullptr);
    EXPECT_FLOAT_EQ(s.boatMoveLimit, boat->move);
    EXPECT_EQ(s.carryLimit, boat->carry);
    const MapRow* map = UserTimeSupport::findRow<MapTable>(eTable::Map, user.userMap().curMapId());
    ASSERT_NE(map, nullptr);
    EXPECT_FLOAT_EQ(s.mapMoveLimit, map->moveEnd);

    // A rod buff that starts during play counts at once.
    user.userBuff().startBuff(1);
    const double buff = user.userBuff().getBuffValue(eBuffType::Rod);
    // With a buff of 0 the comparisons below would hold even if the buff were ignored.
    ASSERT_GT(buff, 0.0);
    using Corvex::Events::EventManager;
    // Starting the buff changes the user model; this event is what tells the controller to take it
    // into its power.
    EventManager::Invoke(EventManager::Allocate<RefreshBuffEventArgs>()->Config(eBuffEvent::Refresh, 1));
    EXPECT_FLOAT_EQ(controller->status().power, user.userRod().power() + static_cast<float>(buff));
    // The caller passes the bare rod power and the controller adds the running buff itself. The
    // result must be the same as before, with the buff counted once.
    controller->setPower(user.userRod().power());
    EXPECT_FLOAT_EQ(controller->status().power, user.userRod().power() + static_cast<float>(buff));
}

TEST_F(PlayerControllerStatusTest, TheBaitGradeNeverDropsBelowTheDefaultAndAnItemsGradeIsNotThePlayers) {
    User::instance().userStatus().setEDefaultBaitSize(eSizeType::Large);
    build();
    // Small lies below the default Large, so the request is raised to Large, and with the flag
    // false the user model stores that grade as well.
    controller->changeBaitSize(eSizeType::Small, false);
    EXPECT_EQ(controller->status().curBaitSize, eSizeType::Large);
    EXPECT_EQ(User::instance().userStatus().eCurrentBaitSize(), eSizeType::Large);
    // With the flag true the grade comes from an item: the status shows Huge, while the user's own
    // current size becomes None, so the item's grade is not kept as the player's.
    controller->changeBaitSize(eSizeType::Huge, true);
    EXPECT_EQ(controller->status().curBaitSize, eSizeType::Huge);
    EXPECT_EQ(User::instance().userStatus().eCurrentBaitSize(), eSizeType::None);

    controller->setDamage();
    controller->setDamage();
    controller->setDamage();
    controller->setDamage();
    // The exact 0 relies on the table's bait hp being used up within four hits, and on further
    // hits not taking it below 0.
    EXPECT_EQ(controller->status().curBaitHp, 0);
    EXPECT_FALSE(controller->hasEquipItem(eAbilityType::Sinker));
    // An item id of 0 means nothing is equipped, so the ability must still be reported as missing.
    controller->updateEquipItem(eAbilityType::Sinker, 0);
    EXPECT_FALSE(controller->hasEquipItem(eAbilityType::Sinker));
    EXPECT_NE(controller->status().ToString().find("curBaitSize: Huge\n"), std::string::npos);
}

TEST_F(PlayerControllerStatusTest, MoveLimitsPlayTheFailSoundAndSayWhyTheBoatStops) {
    User::instance().userInfo().setIsNoAds(true);
    build();
    struct Case {
        Player::MoveOver limit;
        int text;  // 0: none
    };
    // The three limits share one sound and differ in their text: two give a message of their own,
    // and the left edge of the map gives none.
    for (Case c : {Case{Player::MoveOver::MapOverRight, 2207}, Case{Player::MoveOver::BoatOver, 2021},
                   Case{Player::MoveOver::MapOverLeft, 0}}) {
        texts.clear();
        m_services.clear();
        controller->onMoveOver(c.limit);
        EXPECT_EQ(soundIds(), std::vector<int>{11005});
        if (c.text) EXPECT_EQ(texts, std::vector<std::string>{StringHelper::get(c.text)});
        else EXPECT_TRUE(texts.empty());
    }
    // The haptic is armed by leaving a limit and fires once at the next one.
    int haptics = 0;
    FishingFlowStandIn hooks;
    hooks.triggerFailureHapticFn = [&] { ++haptics; };
    // None means the boat has left the limit, which arms the haptic. The first MapOverLeft fires
    // it and disarms it, and the second is silent, so holding against the edge gives one haptic in
    // total.
    controller->onMoveOver(Player::MoveOver::None);
    controller->onMoveOver(Player::MoveOver::MapOverLeft);
    controller->onMoveOver(Player::MoveOver::MapOverLeft);
    EXPECT_EQ(haptics, 1);
    // Not playing: reports are ignored.
    controller->setStateCase(PlayerControllerBase::eState::None);
    // Emptied after the state change, so a sound found below could come only from the report
    // itself.
    m_services.clear();
    controller->onMoveOver(Player::MoveOver::BoatOver);
    EXPECT_TRUE(soundIds().empty());
}

TEST_F(PlayerControllerStatusTest, TheExtraMoveAdSwitchesTheBoatsReach) {
    build();
    const BoatRow* boat = UserTimeSupport::findRow<BoatTable>(eTable::Boat, controller->status().boatId);
    ASSERT_NE(boat, nullptr);
    // The flag alone changes nothing in the status; updateMoveLimit has to run after it to choose
    // between the row's moveAds and move. Setting it back to false also leaves the shared
    // GameManager as it was for later tests.
    GameManager::instance()->canAddtionalMove = true;
    controller->updateMoveLimit();
    EXPECT_FLOAT_EQ(controller->status().boatMoveLimit, boat->moveAds);
    GameManager::instance()->canAddtionalMove = false;
    controller->updateMoveLimit();
    EXPECT_FLOAT_EQ(controller->status().boatMoveLimit, boat->move);
}

}  // namespace

namespace {

TEST_F(PlayerControllerStatusTest, ACatchOnTheEventMapPaysTheBonusAtOnceWithoutTheCatchSound) {
    build(eGameType::SingleEventMap);
    const FishRow* row = UserTimeSupport::findRow<FishTable>(eTable::Fish, 1);
    ASSERT_NE(row, nullptr);
    // A bonus of 0 would leave the gold unchanged and prove nothing, so the fish row must have
    // one.
    ASSERT_GT(row->bonusPrice, 0);
    // The amount is read before the catch, since the bonus is paid inside setFishingResult: with
    // 500 gold and a bonus of 30 the text is "+30" and the gold is 530 as soon as the call
    // returns.
    const auto gold = User::instance().userCurrency().gold();
    texts.clear();
    m_services.clear();
    controller->setFishingResult(eFishingResult::Success, 1);
    EXPECT_EQ(texts, std::vector<std::string>{"+" + ExtensionHelper::intComma(row->bonusPrice)});
    EXPECT_EQ(User::instance().userCurrency().gold(), gold + row->bonusPrice);
    EXPECT_FALSE(hasSound(11003));
}

}  // namespace

namespace {

TEST_F(PlayerControllerStatusTest, TheControllerTemplateGivesTheControllerBeforeItsFirstState) {
    auto tmpl = Engine::Resources::loadTemplate(SinglePlayerController::kResPath);
    ASSERT_TRUE(tmpl.has_value());
    // The controller is made straight from its template without build, so no state has been set
    // and no rig attached: the state case reads -1 and the hook is null.
    auto* c = Engine::instantiateAs<SinglePlayerController>(*tmpl);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getCurStateCase(), -1);
    EXPECT_EQ(c->playerHook(), nullptr);
}

}  // namespace
