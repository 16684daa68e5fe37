/*
 * Moves the opponent's rig through the shared player states. In a bot match Idle and Reeling arm
 * timers that lead to a cast and to a random catch; ReelingFinish then reports the catch and arms
 * the release, which goes back to Idle and starts the loop again. In a friend match those timers
 * are not armed, and the onOpponent calls change the state instead. m_fishingResult carries a
 * catch from the moment the fish is hung until ReelingFinish reads it. Ids are checked against the
 * tables before they reach the status, the hook or the equipment slots.
 */
#include "Scripts/Fishing/PVPOpponentPlayerController.h"

#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Net/MatchRunner.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Fishing/Crew.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Fishing/FishLine.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Fishing/FieldPools.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IFishingWindows.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Services/IPVPMatchFlow.h"
#include "Scripts/Services/LocalPVPRoom.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
const Engine::TemplateFields<PVPOpponentPlayerController> kTemplateFields =
    Engine::TemplateFields<PVPOpponentPlayerController>("PVPOpponentPlayerController");

using State = PlayerControllerBase::eState;
using Corvex::SimpleBehaviorTree::BehaviorNodeHelper;
using Corvex::SimpleBehaviorTree::INode;

template <class Table>
const typename Table::Row* row(eTable key, int id) {
    return UserTimeSupport::findRow<Table>(key, id);
}

// An id from the other device that must name a row of its table; 0 (with an error line) when it does not.
template <class Table>
int checkedId(eTable key, int id, const char* what) {
    if (row<Table>(key, id)) return id;
    Corvex::Console::error("Opponent {0} {1} is not in the tables; ignored", what, id);
    return 0;
}

bool validSlot(eAbilityType type) {
    const int t = static_cast<int>(type);
    return t >= static_cast<int>(eAbilityType::BaitGuard) && t <= static_cast<int>(eAbilityType::Sinker);
}

// A slot and item from the other device: 0 clears a slot; any other id must be an option item.
bool checkedEquip(eAbilityType type, int itemId) {
    // Tested before the item id, so an id of 0 cannot clear a slot that does not exist.
    if (!validSlot(type)) {
        Corvex::Console::error("Opponent option slot {0} is unknown; ignored", static_cast<int>(type));
        return false;
    }
    if (itemId == 0) return true;
    if (itemId < 0 || !row<OptionItemTable>(eTable::OptionItem, itemId)) {
        Corvex::Console::error("Opponent option item {0} is not in the tables; ignored", itemId);
        return false;
    }
    return true;
}

int matchMapId(const LocalPVPRoom* room) {
    if (GameSceneManager::initialized())
        if (auto record = GameSceneManager::instance()->loadDataAs<PVPGameLoadSceneData>()) return record->mapId;
    return room ? room->mapId : 0;
}
}  // namespace

void PVPOpponentPlayerController::initialize(const PVPPlayerControllerInitData& initData) {
    PlayerControllerBase::initialize(initData);
    m_botGameController = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(initData.botGameController));
}

IPVPMatchFlow* PVPOpponentPlayerController::botGameController() const {
    Engine::Component* bot = m_botGameController.get();
    return bot ? dynamic_cast<IPVPMatchFlow*>(bot) : nullptr;
}

// A bot object alone is not enough: its flow must be active, and the answer can change during the
// controller's life.
bool PVPOpponentPlayerController::isBotMatch() const {
    const IPVPMatchFlow* bot = botGameController();
    return bot && bot->isFlowActive();
}

// Builds the status from the data and the tables without touching a controller. A missing row
// leaves the fields it would have filled at 0 or their default, so one bad id does not spoil the
// rest.
PlayerStatus PVPOpponentPlayerController::statusFrom(const PVPPlayerData& data, int mapId) {
    PlayerStatus s;
    s.boatId = checkedId<BoatTable>(eTable::Boat, data.boatId, "boat");
    s.crewId = checkedId<CrewTable>(eTable::Crew, data.crewId, "crew");
    s.costumeId = checkedId<CostumeTable>(eTable::Costume, data.costumeId, "costume");
    for (const auto& [type, id] : data.startEquipItems)
        if (checkedEquip(type, id)) s.equipItems[type] = id;
    s.reelSpeed = commonFloat(static_cast<int>(eCommon::ReelSpeed));
    s.hangedReelSpeed = commonFloat(static_cast<int>(eCommon::HangedReelSpeed));
    const FishLineRow* line = row<FishLineTable>(eTable::FishLine, data.fishLineId);
    const ReelRow* reel = row<ReelTable>(eTable::Reel, data.reelId);
    if (!line) Corvex::Console::error("Opponent line {0} is not in the tables; ignored", data.fishLineId);
    if (!reel) Corvex::Console::error("Opponent reel {0} is not in the tables; ignored", data.reelId);
    const float length = line ? line->length : 0.0f;
    // lengthPercent is a fraction: a line of 100 with a reel of 0.2 gives 100 + 100 * 0.2 = 120.
    // No reel gives 100, and no line gives 0 whatever the reel.
    s.length = length + length * (reel ? reel->lengthPercent : 0.0f);
    if (const RodRow* rod = row<RodTable>(eTable::Rod, data.rodId)) s.power = rod->power;
    else Corvex::Console::error("Opponent rod {0} is not in the tables; ignored", data.rodId);
    s.curBaitHp = s.defaultBaitHp = commonInt(static_cast<int>(eCommon::BaitHp));
    if (const BoatRow* boat = row<BoatTable>(eTable::Boat, s.boatId)) {
        s.boatSpeed = boat->speed;
        s.boatMoveLimit = boat->move;
        s.carryLimit = boat->carry;
    }
    if (const PVPMapRow* map = row<PVPMapTable>(eTable::PVPMap, mapId)) s.mapMoveLimit = map->moveEnd;
    else Corvex::Console::error("PVP map row {0} not found", mapId);
    eSizeType bait = data.defaultBaitSize;
    if (static_cast<int>(bait) < static_cast<int>(eSizeType::None) || static_cast<int>(bait) > static_cast<int>(eSizeType::BigHuge)) {
        Corvex::Console::error("Opponent bait grade {0} is unknown; ignored", static_cast<int>(bait));
        bait = eSizeType::None;
    }
    s.defaultBaitSize = s.curBaitSize = bait;
    return s;
}

void PVPOpponentPlayerController::initializeStatus() {
    IGameFlow* flow = GameServices::gameFlow();
    const LocalPVPRoom* room = flow ? flow->currentLocalPVPRoom() : nullptr;
    if (!room) Corvex::Console::error(Corvex::FormatArg("Opponent controller: no match room; an empty status"));
    m_status = room ? statusFrom(room->opponenetPlayerData, matchMapId(room)) : PlayerStatus{};
    Corvex::Console::trace("[Opponent Player Status]\n{0}", m_status.ToString());
}

void PVPOpponentPlayerController::initializeStateMachine() {
    Cases cases = playerCases();
    // The bot lets its catch go from ReelingFinish's update.
    cases[static_cast<size_t>(eState::ReelingFinish)].update = true;
    // The update flag must be set before the table is registered. Without it the release timer
    // would not be run and the bot would stay in ReelingFinish with its fish.
    registerStates(cases);
}

void PVPOpponentPlayerController::updateEquipItem(eAbilityType type, int itemId) {
    if (checkedEquip(type, itemId)) PlayerControllerBase::updateEquipItem(type, itemId);
}

// Builds a one-step tree: wait, then run the action and report success. It makes progress through
// the Run calls in the owning state's update.
std::unique_ptr<PVPOpponentPlayerController::Tree> PVPOpponentPlayerController::delayTree(float delay,
                                                                                        std::function<void()> action) {
    return std::make_unique<Tree>(BehaviorNodeHelper::DelayAction(delay, [action = std::move(action)] {
        action();
        return INode::eNodeState::Success;
    }));
}

// --- The friend match's calls ---

void PVPOpponentPlayerController::onOpponentCastStart() {
    // Asks for the old fish's release before Casting begins, so the new cast does not start with
    // it on the hook.
    MsgResetPVPPlayerHangedFish{ePlayer::Opponent};
    setStateCase(State::Casting);
}

void PVPOpponentPlayerController::onOpponentCatchFish(int fishId) {
    if (!row<FishTable>(eTable::Fish, fishId)) {
        Corvex::Console::error("Opponent catch of fish {0}: not in the tables; ignored", fishId);
        return;
    }
    // The return value is not needed: with no hook or no free pooled fish the catch is still
    // recorded, just not shown.
    hangFishOf(fishId);
    setFishingResult(eFishingResult::Success, fishId);
}

void PVPOpponentPlayerController::onOpponentCastEnd() { setStateCase(State::ReelRewind); }

void PVPOpponentPlayerController::onOpponentCatchFishPopup(int select) {
    if (select != 0 && select != 1) {
        Corvex::Console::error("Opponent catch popup choice {0} is unknown; ignored", select);
        return;
    }
    PlayerHook* h = hook();
    // The size is read from the hanging fish, so this has to happen before the reset message at
    // the end takes the fish off.
    if (select == 1) {
        const auto* fish = h ? dynamic_cast<Fish*>(h->hangedFish()) : nullptr;
        if (fish) {
            int size = static_cast<int>(fish->sizeType());
            // BigHuge becomes the grade just below it. By the rule in FishingResult::judge that
            // grade still takes a BigHuge fish, since grade + 1 is not less than the size.
            if (size == static_cast<int>(eSizeType::BigHuge)) --size;
            changeBaitSize(static_cast<eSizeType>(size), false);
        }
    }
    if (h) MsgPopDisappearEffect(h->transform(), false);
    MsgResetPVPPlayerHangedFish{ePlayer::Opponent};
}

void PVPOpponentPlayerController::onOpponentEquipItems(const std::map<int, int>& equipItems) {
    for (const auto& [category, itemId] : equipItems) {
        const auto type = static_cast<eAbilityType>(category);
        // updateEquipItem checks the pair again, but this test also keeps the effect from being
        // refreshed for a rejected one.
        if (!checkedEquip(type, itemId)) continue;
        updateEquipItem(type, itemId);
        updateEquipItemEffect(type);
    }
}

bool PVPOpponentPlayerController::hangFishOf(int fishId) {
    const FishRow* fishRow = row<FishTable>(eTable::Fish, fishId);
    PlayerHook* h = hook();
    if (!fishRow || !h) return false;
    Fish* fish = FieldPools::popByResId<Fish>(fishRow->resId);
    if (!fish) {
        Corvex::Console::error("Opponent catch: no fish object for fish {0}", fishId);
        return false;
    }
    // A pooled fish may still have the pose of its last use, so it is placed at the hook before it
    // is initialized and hung.
    fish->transform()->setRotation(Engine::Quaternion::identity());
    fish->transform()->setPosition(h->position());
    FishCreateData create;
    create.createType = eFishCreateType::None;
    fish->initialize(create);
    h->hang(fish);
    return true;
}

// --- Bot actions ---

void PVPOpponentPlayerController::catchRandomFish() {
    auto& tables = GameTableManager::instance();
    const auto* fishes = tables.isLoaded() ? tables.getTable<FishTable>(eTable::Fish) : nullptr;
    const int fishId = fishes ? fishes->getRandId() : 0;
    if (fishId != 0) {
        hangFishOf(fishId);
        setFishingResult(eFishingResult::Success, fishId);
    } else {
        Corvex::Console::error(Corvex::FormatArg("Bot catch: the Fish table is empty"));
    }
    // Runs after a failed pick too. ReelingFinish then finds no Success, goes to Idle without a
    // score, and the bot casts again.
    setStateCase(State::ReelRewind);
}

void PVPOpponentPlayerController::releaseFish() {
    if (PlayerHook* h = hook()) {
        MsgPopDisappearEffect(h->transform(), false);
        // The fish is fetched before unhang, after which the hook could no longer name it.
        if (auto* fish = dynamic_cast<GameBasePool*>(h->hangedFish())) GamePoolManager::instance()->push(fish);
        h->unhang();
    }
    // Cleared before Idle so that a later ReelingFinish cannot score this catch a second time.
    m_fishingResult = {};
    // Idle arms m_idleBT, a different tree from m_reelingFinishBT, whose Run is calling this.
    setStateCase(State::Idle);
}

// --- States ---

void PVPOpponentPlayerController::onStateIdle_Begin(const Corvex::StateArgs&) {
    if (Player* p = m_player.get()) p->resetEndCastingPointDummy();
    resetHP();
    if (isBotMatch()) {
        // The action holds a Ref in place of this and does nothing once the controller is gone.
        Engine::Ref<PVPOpponentPlayerController> self(this);
        // A new tree replaces the old one, so the full delay starts over with each entry into
        // Idle.
        m_idleBT = delayTree(kIdleDelay, [self] {
            if (auto* c = self.get()) c->setStateCase(State::Casting);
        });
    }
}

void PVPOpponentPlayerController::onStateIdle_Update() {
    if (m_idleBT) m_idleBT->Run();
}

void PVPOpponentPlayerController::onStateMove_Begin(const Corvex::StateArgs&) {
    Player* p = m_player.get();
    if (FishLine* line = p ? p->fishLine() : nullptr) line->excuteTight();
}

void PVPOpponentPlayerController::onStateMove_End() {
    if (Player* p = m_player.get()) {
        p->stopMove();
        if (FishLine* line = p->fishLine()) line->excuteLoose();
    }
}

void PVPOpponentPlayerController::onStateControlPower_Begin(const Corvex::StateArgs&) { m_controlPower = 0.0f; }

void PVPOpponentPlayerController::onStateControlPower_End() { setCastTarget(); }

void PVPOpponentPlayerController::onStateReeling_Begin(const Corvex::StateArgs&) {
    if (!isBotMatch()) return;
    Engine::Ref<PVPOpponentPlayerController> self(this);
    m_reelingBT = delayTree(kReelingDelay, [self] {
        if (auto* c = self.get()) c->catchRandomFish();
    });
}

void PVPOpponentPlayerController::onStateReeling_Update() {
    PlayerHook* h = hook();
    // The hook counts as landed once its distance is down to the rod tip's height: at a height of
    // 2, a distance of 2 finishes and 2.1 does not.
    if (h && h->distance() <= rodTipHeight()) setStateCase(State::ReelingFinish);
    // In the same frame, whatever the state is now.
    if (m_reelingBT) m_reelingBT->Run();
}

void PVPOpponentPlayerController::onStateReelingFinish_Begin(const Corvex::StateArgs&) {
    PlayerHook* h = hook();
    if (h) h->setEnableBaitMesh(true);
    // fish stays null unless the cast ended in Success and its row exists, so a cast without a
    // catch takes the else branch below.
    const FishRow* fish = m_fishingResult.result == eFishingResult::Success
                              ? row<FishTable>(eTable::Fish, m_fishingResult.fishId)
                              : nullptr;
    if (m_fishingResult.result == eFishingResult::Success && !fish)
        Corvex::Console::error("Opponent catch of fish {0}: not in the tables; ignored", m_fishingResult.fishId);
    if (fish && isBotMatch()) {
        IPVPMatchFlow* bot = botGameController();
        // For a fish whose pvpScore is 30 the score sent is still 10, while sendFishCatch passes
        // the 30.
        bot->sendScore(m_playerType, kBotFishScore);
        bot->sendFishCatch(m_fishingResult.fishId, fish->pvpScore);
        Engine::Ref<PVPOpponentPlayerController> self(this);
        m_reelingFinishBT = delayTree(kFinishDelay, [self] {
            if (auto* c = self.get()) c->releaseFish();
        });
    } else {
        // Taken in a friend match even after a catch. The fish is not unhung here; the popup
        // choice or the next cast start sees to that.
        m_fishingResult = {};
        setStateCase(State::Idle);
    }
    // Reached on both paths, so after a direct change to Idle the crew and hook are still reset.
    Player* p = m_player.get();
    if (Crew* crew = p ? p->crew() : nullptr) crew->setAnmation(eCrewAni::Hook);
    if (h) {
        h->setActiveHideEffect(false, 0.0f);
        h->setStateCase(PlayerHook::eState::Idle);
    }
}

void PVPOpponentPlayerController::onStateReelingFinish_Update() {
    if (m_reelingFinishBT) m_reelingFinishBT->Run();
}
