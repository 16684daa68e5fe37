/*
 * Runs the fishing loop of one rig as a state machine: Idle to Move and back, or Idle through
 * ControlPower and Casting to Reeling and ReelingFinish, with Fail and ReelRewind as the way home
 * after a lost catch. Button events become input calls, which change the state or drive the rig,
 * while the state handlers steer hook, crew, line, HUD and camera. m_status holds the equipment
 * values, m_controlPower the charge and m_fishingResult the outcome that ReelingFinish acts on.
 * initialize() must come before the first state change, and the rig arrives later through
 * attachPlayer().
 */
#include "Scripts/Fishing/PlayerControllerBase.h"

#include <algorithm>
#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Constant/eStringGrade.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Fishing/Boat.h"
#include "Scripts/Fishing/Crew.h"
#include "Scripts/Fishing/FishLine.h"
#include "Scripts/Fishing/IFishingHud.h"
#include "Scripts/Services/IFishingFlow.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserBoat.h"
#include "Scripts/User/UserBuff.h"
#include "Scripts/User/UserCostume.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserFishLine.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserReel.h"
#include "Scripts/User/UserRod.h"
#include "Scripts/User/UserStatus.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
using Corvex::Events::EventHandler;
using Corvex::Events::EventManager;
using State = PlayerControllerBase::eState;

// Sounds and texts of the fishing loop.
constexpr int kSoundCast = 11004;
constexpr int kSoundFail = 11005;
constexpr int kSoundBaitLoss = 11007;
constexpr int kTextNeedRod = 2015;
constexpr int kTextNeedGrade = 2011;
constexpr int kTextMapEnd = 2207;
constexpr int kTextBoatEnd = 2021;
constexpr float kTrailStrike = 30.0f;
constexpr float kTrailRelease = 5.0f;
constexpr float kTrailRewind = 50.0f;

// The option items one reel with a bite uses up, in order, and the effects shown again after.
const std::array<eAbilityType, 5> kConsumeOrder = {eAbilityType::BaitGrade, eAbilityType::BaitGuard,
                                                   eAbilityType::HideBait, eAbilityType::Fish, eAbilityType::Sinker};
const std::array<eAbilityType, 4> kEffectOrder = {eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::Fish,
                                                  eAbilityType::Sinker};
}  // namespace

// The player model's view of the rig's hook: the fish on it and its colour.
class PlayerControllerBase::HookAccess final : public IPlayerHook {
public:
    // The adapter looks the hook up on each call instead of storing it, so it stays usable when a
    // rig is attached, swapped or detached. The controller holds it by unique_ptr, which keeps the
    // reference from outliving its owner.
    explicit HookAccess(PlayerControllerBase& owner) : m_owner(owner) {}
    IFieldFish* hangedFish() override {
        PlayerHook* h = m_owner.hook();
        return h ? dynamic_cast<IFieldFish*>(h->hangedFish()) : nullptr;
    }
    void unhang() override {
        if (PlayerHook* h = m_owner.hook()) h->unhang();
    }
    void setColorBySizeType(eSizeType type) override {
        if (PlayerHook* h = m_owner.hook()) h->setColorBySizeType(type);
    }

private:
    PlayerControllerBase& m_owner;
};

PlayerControllerBase::PlayerControllerBase() : m_hookAccess(std::make_unique<HookAccess>(*this)) {}
PlayerControllerBase::~PlayerControllerBase() = default;

void PlayerControllerBase::initialize(const PlayerControllerInitData& initData) {
    m_userId = initData.userId;
    m_uiGame = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(initData.uiGame));
    m_playerType = initData.playerType;
    initializeStatus();
    initializeStateMachine();
}

// The flags of a row are begin, update and end, and the rows follow the order of eState.
// ReelingFinish has an update function in the table of registerStates(), but with its flag off
// here that function is not registered for these cases.
PlayerControllerBase::Cases PlayerControllerBase::playerCases() {
    return {{
        {},                    // None
        {true, true, false},   // Idle
        {true, true, true},    // Move
        {true, true, true},    // ControlPower
        {true, true, true},    // Casting
        {true, true, true},    // Reeling
        {true, false, false},  // ReelingFinish
        {true, false, false},  // Fail
        {true, true, false},   // ReelRewind
    }};
}

void PlayerControllerBase::initializeStateMachine() { registerStates(playerCases()); }

// A handler is registered where its flag is set and the table also has a function. Idle's end, for
// example, stays empty whatever the flag says. Both arrays are read by the same index, which is
// also the state's number, so a new eState value needs a row at the same place in both and a
// larger count.
void PlayerControllerBase::registerStates(const std::array<CaseHandlers, 9>& handlers) {
    using Self = PlayerControllerBase;
    struct Bound {
        void (Self::*begin)(const Corvex::StateArgs&);
        void (Self::*update)();
        void (Self::*end)();
    };
    // Bound through the virtual handlers, so a subclass's override is what runs.
    const std::array<Bound, 9> table = {{
        {nullptr, nullptr, nullptr},
        {&Self::onStateIdle_Begin, &Self::onStateIdle_Update, nullptr},
        {&Self::onStateMove_Begin, &Self::onStateMove_Update, &Self::onStateMove_End},
        {&Self::onStateControlPower_Begin, &Self::onStateControlPower_Update, &Self::onStateControlPower_End},
        {&Self::onStateCasting_Begin, &Self::onStateCasting_Update, &Self::onStateCasting_End},
        {&Self::onStateReeling_Begin, &Self::onStateReeling_Update, &Self::onStateReeling_End},
        {&Self::onStateReelingFinish_Begin, &Self::onStateReelingFinish_Update, nullptr},
        {&Self::onStateFail_Begin, nullptr, nullptr},
        {&Self::onStateReelRewind_Begin, &Self::onStateReelRewind_Update, nullptr},
    }};
    m_stateMachine.initialize();
    for (int i = 0; i < 9; ++i) {
        const Bound& b = table[static_cast<size_t>(i)];
        const CaseHandlers& on = handlers[static_cast<size_t>(i)];
        Corvex::StateFunctionCase::ArgAction begin;
        Corvex::StateFunctionCase::Action update, end;
        // f is copied into the lambda because the table is a local of this function. A raw this is
        // enough, as the state machine is a member of the controller.
        if (on.begin && b.begin) begin = [this, f = b.begin](const Corvex::StateArgs& a) { (this->*f)(a); };
        if (on.update && b.update) update = [this, f = b.update] { (this->*f)(); };
        if (on.end && b.end) end = [this, f = b.end] { (this->*f)(); };
        m_stateMachine.addCase(i, Corvex::StateFunctionCase(std::move(begin), std::move(update), std::move(end)));
    }
}

// Called from Player::attachController(). A controller that is not the local player's gets the rig
// but neither buttons nor limit reports, so its rig is driven by direct calls to the input
// methods.
void PlayerControllerBase::attachPlayer(Player* player) {
    m_player = Engine::Ref<Player>(player);
    if (!isLocalPlayer()) return;
    addButtonHandlers();
    if (player) {
        Engine::Ref<PlayerControllerBase> self(this);
        m_moveOverListener = player->onMoveOver().connect([self](Player::MoveOver limit) {
            if (auto* c = self.get()) c->onMoveOver(limit);
        });
    }
}

void PlayerControllerBase::detachPlayer() {
    removeButtonHandlers();
    m_moveOverListener.disconnect();
    m_player = {};
}

PlayerHook* PlayerControllerBase::hook() const {
    Player* p = m_player.get();
    return p ? p->playerHook() : nullptr;
}

// Null without a rig. With a rig but no hook the adapter is still returned; its setters then do
// nothing and hangedFish() gives null.
IPlayerHook* PlayerControllerBase::playerHook() { return m_player.get() ? m_hookAccess.get() : nullptr; }

void PlayerControllerBase::setStateCase(int state, const std::vector<std::any>& args) {
    m_stateMachine.setCase(state, args);
}

// Stops at 0: with 1 point left a hit gives 0, and a further hit leaves it there. resetHP()
// refills it when Idle begins.
void PlayerControllerBase::setDamage() {
    m_status.curBaitHp = std::max(m_status.curBaitHp - 1, 0);
    if (isLocalPlayer()) playSE(kSoundBaitLoss);
}

// Items are taken from the user's own stock, so a controller for another player spends nothing.
void PlayerControllerBase::useItem(eAbilityType type) {
    if (isLocalPlayer()) User::instance().userOptionItem().useItem(type);
}
void PlayerControllerBase::resetHP() { m_status.curBaitHp = m_status.defaultBaitHp; }

void PlayerControllerBase::setFishingResult(eFishingResult result, int fishId) {
    m_fishingResult.result = result;
    m_fishingResult.fishId = fishId;
}

// On false the caller's value is left untouched. That covers a missing guard entry, an entry of 0
// and an id with no row in the table.
bool PlayerControllerBase::tryGetBaitGuardValue(float& value) const {
    auto it = m_status.equipItems.find(eAbilityType::BaitGuard);
    if (it == m_status.equipItems.end() || it->second <= 0) return false;
    const OptionItemRow* row = UserTimeSupport::findRow<OptionItemTable>(eTable::OptionItem, it->second);
    if (!row) return false;
    value = row->abilityValue;
    return true;
}

Engine::Vector3 PlayerControllerBase::hookPosition() const {
    PlayerHook* h = hook();
    // No rig: a point above the water, which no fish bites.
    return h ? h->position() : Engine::Vector3{0.0f, 1.0f, 0.0f};
}

bool PlayerControllerBase::isHookHidden() const {
    PlayerHook* h = hook();
    return h && h->isHide();
}

Engine::Component* PlayerControllerBase::hangedFish() const {
    PlayerHook* h = hook();
    return h ? h->hangedFish() : nullptr;
}

void PlayerControllerBase::hangFish(Engine::Component* fish) {
    if (PlayerHook* h = hook()) h->hang(fish);
}

// The default size is a floor: with a default of 3, an item of grade 2 gives 3 and one of grade 5
// gives 5. The comparison uses the numbers behind eSizeType, so the enum's order matters.
void PlayerControllerBase::changeBaitSize(eSizeType baitSize, bool isItem) {
    m_status.curBaitSize = static_cast<eSizeType>(
        std::max(static_cast<int>(m_status.defaultBaitSize), static_cast<int>(baitSize)));
    if (PlayerHook* h = hook()) {
        h->setColorBySizeType(m_status.curBaitSize);
        // The colour reset stops the hide-bait flashing.
        if (hasEquipItem(eAbilityType::HideBait)) h->setActiveHideBaitEffect(true);
    }
    Corvex::Console::trace("Bait Changed: {0}", std::string(Engine::enumName(m_status.curBaitSize)));
    // An item's grade is not the player's own.
    if (isLocalPlayer()) User::instance().userStatus().setECurrentBaitSize(isItem ? eSizeType::None : m_status.curBaitSize);
}

// An entry can exist with 0 in it, which counts as nothing equipped, so testing for the key alone
// would not do.
bool PlayerControllerBase::hasEquipItem(eAbilityType type) const {
    auto it = m_status.equipItems.find(type);
    return it != m_status.equipItems.end() && it->second > 0;
}

// Shows or clears one item's effect on the hook. BaitGrade ignores the active flag and goes by the
// entry itself: an id of 1 or more applies that row's size, 0 returns to the size stored for the
// user, and no entry changes nothing.
void PlayerControllerBase::setActiveEquipItemEffect(bool active, eAbilityType type) {
    PlayerHook* h = hook();
    auto optionRow = [](int id) { return UserTimeSupport::findRow<OptionItemTable>(eTable::OptionItem, id); };
    auto entry = m_status.equipItems.find(type);
    const bool hasEntry = entry != m_status.equipItems.end();
    switch (type) {
        case eAbilityType::BaitGuard:
            if (h) h->setActiveBaitGuardEffect(active);
            break;
        case eAbilityType::HideBait:
            if (h) h->setActiveHideBaitEffect(active);
            break;
        case eAbilityType::BaitGrade:
            if (!hasEntry) break;
            if (entry->second >= 1) {
                const OptionItemRow* row = optionRow(entry->second);
                changeBaitSize(static_cast<eSizeType>(row ? static_cast<int>(row->abilityValue) : 0), true);
            } else {
                changeBaitSize(User::instance().userStatus().eCurrentBaitSize(), false);
            }
            break;
        case eAbilityType::Fish:
            break;
        case eAbilityType::Sinker:
            // Guards the read of entry below, since without an entry the iterator is end(). With
            // active false the later test stops before it reads the entry, so a sinker can be
            // cleared with no entry present.
            if (active && !hasEntry) break;
            if (!h) break;
            if (active && entry->second >= 1) {
                if (const OptionItemRow* row = optionRow(entry->second)) {
                    h->setSinkSpeed(row->abilityValue);
                    h->setSinker(row->resId);
                }
            } else {
                h->setSinkSpeed(commonFloat(static_cast<int>(eCommon::SinkSpeed)));
                h->setSinker(0);
            }
            break;
        default:
            break;
    }
}

void PlayerControllerBase::updateMoveLimit() {
    if (const BoatRow* row = UserTimeSupport::findRow<BoatTable>(eTable::Boat, m_status.boatId))
        m_status.boatMoveLimit = row->move;
}

// The status is updated even with no rig attached, and the boat object is told when there is one.
// If the row is missing, speed, reach and carry limit keep their former values.
void PlayerControllerBase::changeBoat(int boatId) {
    m_status.boatId = boatId;
    if (const BoatRow* row = UserTimeSupport::findRow<BoatTable>(eTable::Boat, boatId)) {
        m_status.boatSpeed = row->speed;
        m_status.boatMoveLimit = row->move;
        m_status.carryLimit = row->carry;
    } else {
        Corvex::Console::error("Boat row {0} not found", boatId);
    }
    if (Player* p = m_player.get())
        if (Boat* boat = p->boat()) boat->setBoat(boatId);
}

void PlayerControllerBase::changeCostume(int costumeId) {
    m_status.costumeId = costumeId;
    Player* p = m_player.get();
    if (!p) return;
    Crew* crew = p->crew();
    PlayerHook* h = p->playerHook();
    if (!crew || !h) return;
    // The costume is set first, then the rod end is read from the crew and both the hook's joint
    // and the line are tied to it. Read earlier, it could still be the rod end of the old costume.
    crew->setCostume(costumeId);
    h->setJointConnectBody(crew->rodEndRigidbody());
    if (FishLine* line = p->fishLine())
        if (crew->rodEndRigidbody()) line->setLine(crew->rodEndRigidbody()->transform(), h->transform());
}

// Expects the power without the buff. With a base of 100 and a rod buff of 20 the result is 120,
// and passing that 120 back in would give 140.
void PlayerControllerBase::setPower(float power) {
    m_status.power = power + static_cast<float>(User::instance().userBuff().getBuffValue(eBuffType::Rod));
}

void PlayerControllerBase::disposeInputs() {
    // Two loops, because the move signals carry a direction and the others carry nothing, so their
    // pointers have different types and cannot share one list.
    for (auto* e : {&onMoveStart, &onMove, &onMoveEnd}) e->removeAllListeners();
    for (auto* e : {&onControlPowerStart, &onControlPower, &onControlPowerEnd, &onReelingStart, &onReeling,
                    &onReelingEnd})
        e->removeAllListeners();
}

void PlayerControllerBase::Dispose(bool disposing) {
    // The button handlers capture a raw this, so they have to go before the object does.
    if (disposing) removeButtonHandlers();
    DisposableBehaviour::Dispose(disposing);
}

float PlayerControllerBase::commonFloat(int id) {
    auto& tables = GameTableManager::instance();
    return tables.isLoaded() ? tables.getCommonFloatValue(static_cast<eCommon>(id)) : 0.0f;
}

int PlayerControllerBase::commonInt(int id) { return UserTimeSupport::commonInt(static_cast<eCommon>(id)); }

// --- The HUD ---

void PlayerControllerBase::playSE(int id) { GameServices::playSound({id, SoundType::SE, 0.0f, 0.0f, false, 3}); }

IFishingHud* PlayerControllerBase::uiGame() const {
    Engine::Component* ui = m_uiGame.get();
    return ui ? dynamic_cast<IFishingHud*>(ui) : nullptr;
}

void PlayerControllerBase::setFishingButtonMode(int mode) {
    EventManager::Invoke(EventManager::Allocate<UIFishingButtonModeEventArgs>()->Config(
        eUIFishingButtonModeEvent::ChangeMode, {}, static_cast<UIFishingButtonMode>(mode)));
}

void PlayerControllerBase::changeCamera(int cameraState, Engine::Transform* target, std::vector<std::any> args) {
    EventManager::Invoke(EventManager::Allocate<CameraChangeStateEventArgs>()->Config(
        static_cast<CameraState>(cameraState), Engine::Ref<Engine::Transform>(target), args));
}

void PlayerControllerBase::triggerText(eTriggerText kind, const std::string& text) {
    EventManager::Invoke(EventManager::Allocate<UITriggerTextPopEventArgs>()->Config(kind, text));
}

// The rod tip's distance from the water line at y = 0. It serves as the line length at which the
// hook counts as reeled in: with the tip at y = 2.5, reeling ends once distance() is 2.5 or less.
// Without a crew it is 0.
float PlayerControllerBase::rodTipHeight() const {
    Player* p = m_player.get();
    Crew* crew = p ? p->crew() : nullptr;
    Engine::Rigidbody* tip = crew ? crew->rodEndRigidbody() : nullptr;
    return tip ? std::fabs(tip->position().y) : 0.0f;
}

void PlayerControllerBase::addButtonHandlers() {
    // Clearing first keeps a second attach from subscribing twice, which would run an input two
    // times per event.
    removeButtonHandlers();
    m_buttonHandlers.push_back(EventManager::subscribe<UIBoatMoveButtonInputEventArgs>(
        eUIButtonInputEvent::Move, this, [this](const UIBoatMoveButtonInputEventArgs& a) { onMoveButtonEvent(a); }));
    m_buttonHandlers.push_back(EventManager::subscribe<UIButtonInputEventArgs>(
        eUIButtonInputEvent::Casting, this, [this](const UIButtonInputEventArgs& a) { onControlPowerButtonEvent(a); }));
    m_buttonHandlers.push_back(EventManager::subscribe<UIButtonInputEventArgs>(
        eUIButtonInputEvent::Reeeling, this, [this](const UIButtonInputEventArgs& a) { onReelingButtonEvent(a); }));
}

void PlayerControllerBase::removeButtonHandlers() { m_buttonHandlers.clear(); }

void PlayerControllerBase::onMoveButtonEvent(const UIBoatMoveButtonInputEventArgs& move) {
    switch (move.pointerType) {
        case ePointer::PointerDown: inputMoveStart(move.moveDirection); break;
        case ePointer::PointerHeld: inputMove(move.moveDirection); break;
        case ePointer::PointerUp: inputMoveEnd(move.moveDirection); break;
        default: break;
    }
}

void PlayerControllerBase::onControlPowerButtonEvent(const UIButtonInputEventArgs& input) {
    switch (input.pointerType) {
        case ePointer::PointerDown: inputControlPowerStart(); break;
        case ePointer::PointerHeld: inputControlPower(); break;
        case ePointer::PointerUp: inputControlPowerEnd(); break;
        default: break;
    }
}

void PlayerControllerBase::onReelingButtonEvent(const UIButtonInputEventArgs& input) {
    switch (input.pointerType) {
        case ePointer::PointerDown: inputReelingStart(); break;
        case ePointer::PointerHeld: inputReeling(); break;
        case ePointer::PointerUp: inputReelingEnd(); break;
        default: break;
    }
}

// --- Inputs ---

void PlayerControllerBase::inputMoveStart(MoveDirection direction) {
    // takeInput() gets the state this input belongs to and the signal to raise, and a false result
    // ends the call. The other inputs begin with the same gate.
    if (!takeInput(State::Idle, [&] { onMoveStart.invoke(direction); })) return;
    if (canStartMove()) setStateCase(State::Move);
}

void PlayerControllerBase::inputMove(MoveDirection direction) {
    if (!takeInput(State::Move, [&] { onMove.invoke(direction); })) return;
    Player* p = m_player.get();
    if (!p) return;
    p->move(direction);
    if (Boat* boat = p->boat()) boat->setActiveEmmision(true);
}

// Letting go does not leave the Move state. The rig coasts, and onStateMove_Update() returns to
// Idle once it has slowed down.
void PlayerControllerBase::inputMoveEnd(MoveDirection direction) {
    if (!takeInput(State::Move, [&] { onMoveEnd.invoke(direction); })) return;
    Player* p = m_player.get();
    if (!p) return;
    p->move(direction);
    if (Boat* boat = p->boat()) boat->setActiveEmmision(false);
}

void PlayerControllerBase::inputControlPowerStart() {
    if (!takeInput(State::Idle, [&] { onControlPowerStart.invoke(); })) return;
    if (canStartCharge()) setStateCase(State::ControlPower);
}

void PlayerControllerBase::inputControlPower() {
    if (!takeInput(State::ControlPower, [&] { onControlPower.invoke(); })) return;
    // Ends the filling, so Full is sent once per charge. The last step is not cut off, so
    // m_controlPower can finish above kFullCharge by less than one frame's gain: if the limit were
    // 1, a step of 0.03 from 0.98 would end at 1.01.
    if (m_controlPower >= kFullCharge) return;
    m_controlPower += Engine::Time::deltaTime() * kChargeRate;
    EventManager::Invoke(EventManager::Allocate<UICastingPowerEventArgs>()->Config(eCastingPowerEvent::Fill, {}, m_controlPower));
    if (m_controlPower >= kFullCharge)
        EventManager::Invoke(EventManager::Allocate<UICastingPowerEventArgs>()->Config(eCastingPowerEvent::Full, {}, m_controlPower));
}

void PlayerControllerBase::inputControlPowerEnd() {
    if (!takeInput(State::ControlPower, [&] { onControlPowerEnd.invoke(); })) return;
    setStateCase(State::Casting);
}

void PlayerControllerBase::inputReelingStart() {
    if (!takeInput(State::Reeling, [&] { onReelingStart.invoke(); })) return;
    PlayerHook* h = hook();
    if (!h) return;
    const float minDistance = GameSettings::instance().fishing().fishingLine.defaultFishLineDistance;
    // A strike needs the hook under water and more line out than the resting length. Otherwise the
    // press has no effect on the hook, though holding the button can still reel it in.
    if (h->distance() > minDistance && h->position().y < 0.0f) {
        h->hooking();
        h->setWaterTrailEmmision(kTrailStrike);
    }
}

void PlayerControllerBase::inputReeling() {
    if (!takeInput(State::Reeling, [&] { onReeling.invoke(); })) return;
    Player* p = m_player.get();
    PlayerHook* h = hook();
    if (!p || !h) return;
    if (Crew* crew = p->crew(); crew && crew->animationName() != eCrewAni::Reeling) crew->setAnmation(eCrewAni::Reeling);
    // Uses the same limit as onStateReeling_Update(), which ends the state once the hook is this
    // close. A fish on the hook switches the speed to hangedReelSpeed.
    if (h->distance() > rodTipHeight()) h->reeling(h->hangedFish() ? m_status.hangedReelSpeed : m_status.reelSpeed);
}

void PlayerControllerBase::inputReelingEnd() {
    if (!takeInput(State::Reeling, [&] { onReelingEnd.invoke(); })) return;
    Player* p = m_player.get();
    if (Crew* crew = p ? p->crew() : nullptr) crew->setAnmation(eCrewAni::Idle);
    if (PlayerHook* h = hook()) h->setWaterTrailEmmision(kTrailRelease);
}

// --- States ---

void PlayerControllerBase::onStateIdle_Begin(const Corvex::StateArgs&) {
    Player* p = m_player.get();
    if (p) p->resetEndCastingPointDummy();
    if (IFishingHud* ui = uiGame()) ui->refreshMoveGuide();
    resetHP();
    setFishingButtonMode(static_cast<int>(UIFishingButtonMode::Casting));
    changeCamera(static_cast<int>(CameraState::Idle), p ? p->defaultCameraDummy() : nullptr);
}

void PlayerControllerBase::onStateMove_Begin(const Corvex::StateArgs&) {
    if (IFishingHud* ui = uiGame()) ui->setActiveMainPanelByMove(false, true);
    Player* p = m_player.get();
    if (!p) return;
    if (FishLine* line = p->fishLine()) line->excuteTight();
    changeCamera(static_cast<int>(CameraState::Move), p->defaultCameraDummy());
}

// Both conditions are needed. The direction is cleared after each moving step, even with the
// button held, and the speed is still under the threshold in the first frames of a ride. A lost
// rig ends the state too, so the controller cannot hang in Move.
void PlayerControllerBase::onStateMove_Update() {
    Player* p = m_player.get();
    if (!p || (p->moveDirection() == MoveDirection::None && p->acceleration() <= p->moveThreshold()))
        setStateCase(State::Idle);
}

void PlayerControllerBase::onStateMove_End() {
    if (Player* p = m_player.get()) {
        // Drops what speed is left, so the next ride starts from zero and the rig does not drift
        // on in another state.
        p->stopMove();
        if (FishLine* line = p->fishLine()) line->excuteLoose();
    }
    if (IFishingHud* ui = uiGame()) ui->setActiveMainPanelByMove(true, true);
}

void PlayerControllerBase::onStateControlPower_Begin(const Corvex::StateArgs&) {
    if (IFishingHud* ui = uiGame()) ui->setActiveMainPanelByFishing(false, true);
    m_controlPower = 0.0f;
    EventManager::Invoke(EventManager::Allocate<UICastingPowerEventArgs>()->Config(eCastingPowerEvent::Start, {}, 0.0f));
}

void PlayerControllerBase::onStateControlPower_End() {
    EventManager::Invoke(EventManager::Allocate<UICastingPowerEventArgs>()->Config(eCastingPowerEvent::Stop, {}, m_controlPower));
    setCastTarget();
    setFishingButtonMode(static_cast<int>(UIFishingButtonMode::None));
}

// The aim has stood 5 units ahead of the rig since Idle began, and the charge moves it on by its
// share of the status length. With the rig at x = 12, a length of 20 and a charge of 0.5, it goes
// from 17 to 27.
void PlayerControllerBase::setCastTarget() {
    Player* p = m_player.get();
    PlayerHook* h = hook();
    if (!p || !h) return;
    p->castingStartPointDummy()->setPosition(h->position());
    Engine::Transform* end = p->castingEndPointDummy();
    Engine::Vector3 e = end->position();
    e.x += m_status.length * m_controlPower;
    end->setPosition(e);
}

// The throw is prepared here but not made: the hook gets its wind-up push and waits in
// CastingReady until the crew's casting callback calls castRelease().
void PlayerControllerBase::onStateCasting_Begin(const Corvex::StateArgs&) {
    onCastStart();
    Player* p = m_player.get();
    PlayerHook* h = hook();
    if (!p || !h) return;
    if (FishLine* line = p->fishLine()) line->excuteTight();
    Crew* crew = p->crew();
    if (crew) crew->setAnmation(eCrewAni::Casting);
    if (isLocalPlayer()) changeCamera(static_cast<int>(CameraState::CastingReady), h->transform());
    if (Engine::Rigidbody* body = h->m_rigidbody.get())
        body->addForceAtPosition({kWindUpForce, 0.0f, 0.0f}, body->position());
    h->setStateCase(PlayerHook::eState::CastingReady);
    // The crew keeps this callback, so it goes through a Ref and does nothing if the controller is
    // gone by then.
    Engine::Ref<PlayerControllerBase> self(this);
    if (crew) crew->setOnCasting([self] {
        if (auto* c = self.get()) c->castRelease();
    });
}

void PlayerControllerBase::castRelease() {
    // A cast cut short by the end of the match is not thrown.
    if (staysStoppedAtNone() && inState(State::None)) return;
    Player* p = m_player.get();
    PlayerHook* h = hook();
    if (!p || !h) return;
    if (FishLine* line = p->fishLine()) line->excuteLoose();
    // Taken again, because the wind-up may have moved the hook since setCastTarget() stored its
    // position.
    p->castingStartPointDummy()->setPosition(h->position());
    h->setFlyPoints(p->castingStartPointDummy(), p->castingEndPointDummy());
    Engine::Ref<PlayerControllerBase> self(this);
    // The three actions go by position. The first two are left empty so that landing() sits in
    // third place, the one for the end of the flight.
    h->setStateCase(PlayerHook::eState::Casting, {PlayerHook::Action(), PlayerHook::Action(), PlayerHook::Action([self] {
                                                      if (auto* c = self.get()) c->landing();
                                                  })});
    if (!isLocalPlayer()) return;
    playSE(kSoundCast);
    changeCamera(static_cast<int>(CameraState::Casting), h->transform(), {std::any(h->totalFlyTime())});
}

void PlayerControllerBase::landing() {
    // The hook may land after the match has ended: the controller stays where the match left it.
    if (staysStoppedAtNone() && inState(State::None)) return;
    PlayerHook* h = hook();
    if (!h) return;
    auto hide = m_status.equipItems.find(eAbilityType::HideBait);
    // The hide effect starts at landing, not at the throw, and is ended in
    // onStateReelingFinish_Begin().
    if (hide != m_status.equipItems.end() && hide->second > 0)
        if (const OptionItemRow* item = UserTimeSupport::findRow<OptionItemTable>(eTable::OptionItem, hide->second))
            h->setActiveHideEffect(true, item->abilityValue);
    if (isLocalPlayer()) changeCamera(static_cast<int>(CameraState::Follow), h->transform());
    h->setStateCase(PlayerHook::eState::Reeling);
    setStateCase(State::Reeling);
}

void PlayerControllerBase::onStateReeling_Begin(const Corvex::StateArgs&) {
    if (IFishingHud* ui = uiGame()) {
        ui->setActiveWaterDepth(true);
        ui->setActiveRadarButton(true);
    }
    setFishingButtonMode(static_cast<int>(UIFishingButtonMode::Reeling));
    onReelingStarted();
}

void PlayerControllerBase::onStateReeling_Update() {
    PlayerHook* h = hook();
    if (!h) return;
    const float y = h->position().y;
    // Height is turned into a depth: y = -3.2 shows 3.2, and a hook above the surface shows 0.
    if (IFishingHud* ui = uiGame()) ui->setWaterDepth(y <= 0.0f ? std::fabs(y) : 0.0f);
    if (h->distance() <= rodTipHeight()) setStateCase(State::ReelingFinish);
}

void PlayerControllerBase::onStateReelingFinish_Begin(const Corvex::StateArgs&) {
    onReelIn();
    if (IFishingHud* ui = uiGame()) {
        ui->setWaterDepth(0.0f);
        ui->setActiveWaterDepth(false);
        ui->setActiveRadarButton(false);
    }
    PlayerHook* h = hook();
    // The Fail state hides the bait, so it is shown again here for the next cast.
    if (h) h->setEnableBaitMesh(true);
    if (m_fishingResult.result != eFishingResult::None) {
        // A reel in which a fish bit uses up one of each equipped option item.
        for (eAbilityType t : kConsumeOrder) useItem(t);
        for (eAbilityType t : kEffectOrder) setActiveEquipItemEffect(hasEquipItem(t), t);
        if (m_fishingResult.result == eFishingResult::Success) onReelInCatch();
        else if (h) MsgPopDisappearEffect(h->transform(), false);
    }
    if (h) {
        h->setActiveHideEffect(false, 0.0f);
        h->setStateCase(PlayerHook::eState::Idle);
    }
    Player* p = m_player.get();
    if (Crew* crew = p ? p->crew() : nullptr) crew->setAnmation(eCrewAni::Hook);
    afterReel();
    changeCamera(static_cast<int>(CameraState::ReelingEnd), p ? p->defaultCameraDummy() : nullptr);
}

void PlayerControllerBase::onStateFail_Begin(const Corvex::StateArgs&) {
    if (PlayerHook* h = hook()) h->setEnableBaitMesh(false);
    Engine::Ref<PlayerControllerBase> self(this);
    // A delay still running from an earlier failure is stopped first, so that it cannot start a
    // rewind in the middle of this pause.
    if (!m_coFail.empty()) stopRoutine(m_coFail);
    m_coFail = startRoutine(Corvex::RoutineHelper::coDelayAction(kFailPause, [self] {
        auto* c = self.get();
        // A match that ended during the pause leaves the controller in None, and the rewind must
        // not pull it out again.
        if (c && !(c->staysStoppedAtNone() && c->inState(State::None))) c->setStateCase(State::ReelRewind);
    }));
}

void PlayerControllerBase::onStateReelRewind_Begin(const Corvex::StateArgs&) {
    if (PlayerHook* h = hook()) h->setWaterTrailEmmision(kTrailRewind);
}

// Pulls the line in without input. It ends at the resting line length, not at the rod tip's height
// as a normal reel does, and then joins the normal path through ReelingFinish, where the failure
// is settled.
void PlayerControllerBase::onStateReelRewind_Update() {
    PlayerHook* h = hook();
    if (!h) return;
    if (h->distance() <= GameSettings::instance().fishing().fishingLine.defaultFishLineDistance) {
        setStateCase(State::ReelingFinish);
        return;
    }
    h->reeling(commonFloat(static_cast<int>(eCommon::ReelReturnSpeed)));
}

// --- Move limits ---

void PlayerControllerBase::onMoveOver(Player::MoveOver limit) {
    if (inState(State::None)) return;
    if (limit == Player::MoveOver::None) {
        m_vibrateOneShot = [] {
            FishingFlow::triggerFailureHaptic();
        };
        return;
    }
    playSE(kSoundFail);
    if (m_vibrateOneShot) {
        // Moved out and emptied before the call, so one arming gives one haptic.
        auto shot = std::move(m_vibrateOneShot);
        m_vibrateOneShot = nullptr;
        shot();
    }
    // The left end of the map gets the sound but no text.
    if (limit == Player::MoveOver::MapOverRight) triggerText(eTriggerText::DontMove, StringHelper::get(kTextMapEnd));
    else if (limit == Player::MoveOver::BoatOver) onBoatOver();
}

void PlayerControllerBase::onBoatOver() { triggerText(eTriggerText::DontMove, StringHelper::get(kTextBoatEnd)); }

// --- The status and the catch ---

PlayerStatus PlayerControllerBase::statusFromUser() const {
    User& user = User::instance();
    PlayerStatus s;
    s.boatId = user.userBoat().equipId();
    s.crewId = user.userCrew().equipId();
    s.costumeId = user.userCostume().equipId();
    // items holds how many the user owns by id, while equipItems holds the id equipped for an
    // ability type, which the lookups above use as a table key.
    for (const auto& [id, item] : user.userOptionItem().items()) s.items[id] = item.count;
    s.equipItems = user.userOptionItem().equips();
    s.reelSpeed = commonFloat(static_cast<int>(eCommon::ReelSpeed));
    s.hangedReelSpeed = commonFloat(static_cast<int>(eCommon::HangedReelSpeed));
    const float line = user.userFishLine().length();
    // lengthPercent() is used as a fraction: a line of 20 with a reel value of 0.25 gives 25.
    s.length = line + line * user.userReel().lengthPercent();
    // The plain rod power, with no buff in it. setPower() is where the buff is added.
    s.power = user.userRod().power();
    s.curBaitHp = s.defaultBaitHp = commonInt(static_cast<int>(eCommon::BaitHp));
    if (const BoatRow* boat = UserTimeSupport::findRow<BoatTable>(eTable::Boat, s.boatId)) {
        s.boatSpeed = boat->speed;
        s.boatMoveLimit = boat->move;
        s.carryLimit = boat->carry;
    } else {
        Corvex::Console::error("Boat row {0} not found", s.boatId);
    }
    s.defaultBaitSize = user.userStatus().eDefaultBaitSize();
    s.curBaitSize = user.userStatus().eCurrentBaitSize();
    return s;
}

// Handles the two failures that come with a hint, too little power and too low a grade. Other
// results return without a text or a state change.
void PlayerControllerBase::failedCatch(eFishingResult result, const FishRow* fish) {
    if (result == eFishingResult::FailedByPower) {
        int needLevel = 0;
        if (auto* tables = &GameTableManager::instance(); tables->isLoaded())
            if (auto* rods = tables->template getTable<RodTable>(eTable::Rod); rods && fish)
                needLevel = rods->getNeedLevelByPower(fish->power);
        triggerText(eTriggerText::Common, StringHelper::get(kTextNeedRod, {needLevel}));
        setStateCase(State::Fail);
    } else if (result == eFishingResult::FailedByGrade) {
        // The grade text is looked up one below the fish's size value, so size 3 asks for the text
        // of 2. With no fish row it asks for 0.
        const int grade = fish ? static_cast<int>(fish->eSizeType) - 1 : 0;
        triggerText(eTriggerText::Common, StringHelper::get(kTextNeedGrade, {eStringGrade::get(grade)}));
        setStateCase(State::Fail);
    }
}
