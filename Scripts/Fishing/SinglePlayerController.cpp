#include "Scripts/Fishing/SinglePlayerController.h"

#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Constant/eStringGrade.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Fishing/Boat.h"
#include "Scripts/Fishing/Crew.h"
#include "Scripts/Fishing/FishLine.h"
#include "Scripts/Fishing/FishingAssets.h"
#include "Scripts/Fishing/FishingFlowHooks.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Sequence/SessionPopupSequences.h"
#include "Scripts/Game/Services/GameServices.h"
#include "Scripts/Game/UIFishingGameBase.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/GuideTables.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/MoveGuide/UIMoveGuide.h"
#include "Scripts/UI/RadarButton/UIRadarButton.h"
#include "Scripts/UI/Window/UIGameWindowCreateData.h"
#include "Scripts/UI/Window/UISuccessWindow/UISuccessWindowCreateData.h"
#include "Scripts/UI/WaterDepth/UIWaterDepth.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserBoat.h"
#include "Scripts/User/UserBuff.h"
#include "Scripts/User/UserCarry.h"
#include "Scripts/User/UserCatalog.h"
#include "Scripts/User/UserCostume.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserEventMap.h"
#include "Scripts/User/UserFishLine.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserMap.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserReel.h"
#include "Scripts/User/UserRod.h"
#include "Scripts/User/UserStatus.h"
#include "Scripts/User/UserTimeSupport.h"
#include "Scripts/User/UserTutorial.h"

namespace {
const Engine::TemplateFields<SinglePlayerController> kTemplateFields =
    Engine::TemplateFields<SinglePlayerController>("SinglePlayerController");

using Corvex::Events::EventHandler;
using Corvex::Events::EventManager;
using State = PlayerControllerBase::eState;

// Sounds and texts of the fishing loop.
constexpr int kSoundCatch = 11003;
constexpr int kSoundCast = 11004;
constexpr int kSoundFail = 11005;
constexpr int kSoundBaitLoss = 11007;
constexpr int kTextCatch = 2013;
constexpr int kTextNeedRod = 2015;
constexpr int kTextNeedGrade = 2011;
constexpr int kTextCostumeGranted = 2113;
constexpr int kTextCarryFull = 2020;
constexpr int kTextMapEnd = 2207;
constexpr int kTextBoatEnd = 2021;
// Tutorial steps that gate what the controller does.
constexpr int kTutorialMoveLock = 2;
constexpr int kTutorialMain = 300;
constexpr int kTutorialReeling = 200;
constexpr int kTutorialRescue = 400;
constexpr int kRodBuffId = 1;
constexpr float kTrailStrike = 30.0f;
constexpr float kTrailRelease = 5.0f;
constexpr float kTrailRewind = 50.0f;

void playSE(int id) { GameServices::playSound({id, SoundType::SE, 0.0f, 0.0f, false, 3}); }

bool completed(int step) { return User::instance().userTutorial().isCompleted(step); }

GameManager* manager() { return GameManager::initialized() ? GameManager::instance() : nullptr; }
eGameType gameType() { return manager() ? manager()->gameType() : eGameType::None; }

GameUIManager* windows() { return GameUIManager::instance(); }

template <class Table>
const typename Table::Row* row(eTable key, int id) {
    return UserTimeSupport::findRow<Table>(key, id);
}

const std::array<eAbilityType, 5> kConsumeOrder = {eAbilityType::BaitGrade, eAbilityType::BaitGuard,
                                                   eAbilityType::HideBait, eAbilityType::Fish, eAbilityType::Sinker};
}  // namespace

SinglePlayerController* SinglePlayerController::create(Engine::Object* parent, const PlayerControllerInitData& initData) {
    Engine::Object* o = Engine::Object::create("SinglePlayerController", parent);
    auto* controller = o->addComponent<SinglePlayerController>();
    controller->initialize(initData);
    controller->setStateCase(State::None);
    if (!controller->createPlayer(parent)) {
        Corvex::DisposableBehaviour::destroy(controller);
        return nullptr;
    }
    return controller;
}

Player* SinglePlayerController::createPlayer(Engine::Object* parent) {
    Engine::Object* o = FishingAssets::instantiate(Player::kResPath, parent);
    Player* p = o ? o->getComponent<Player>() : nullptr;
    if (!p) return nullptr;
    p->initialize({m_status.boatId, m_status.crewId, m_status.costumeId});
    p->attachController(this);
    return p;
}

void SinglePlayerController::initialize(const PlayerControllerInitData& initData) {
    PlayerControllerBase::initialize(initData);
    if (!m_buffListener) {
        EventManager::AddListener(eBuffEvent::Refresh, EventHandler(this, &SinglePlayerController::onSetActiveBuffEvent));
        m_buffListener = true;
    }
}

void SinglePlayerController::initializeStatus() {
    User& user = User::instance();
    PlayerStatus s;
    s.boatId = user.userBoat().equipId();
    s.crewId = user.userCrew().equipId();
    s.costumeId = user.userCostume().equipId();
    for (const auto& [id, item] : user.userOptionItem().items()) s.items[id] = item.count;
    s.equipItems = user.userOptionItem().equips();
    s.reelSpeed = commonFloat(static_cast<int>(eCommon::ReelSpeed));
    s.hangedReelSpeed = commonFloat(static_cast<int>(eCommon::HangedReelSpeed));
    const float line = user.userFishLine().length();
    s.length = line + line * user.userReel().lengthPercent();
    s.power = user.userRod().power() + static_cast<float>(user.userBuff().getBuffValue(eBuffType::Rod));
    s.curBaitHp = s.defaultBaitHp = commonInt(static_cast<int>(eCommon::BaitHp));
    if (const BoatRow* boat = row<BoatTable>(eTable::Boat, s.boatId)) {
        s.boatSpeed = boat->speed;
        s.boatMoveLimit = boat->move;
        s.carryLimit = boat->carry;
    } else {
        Corvex::Console::error("Boat row {0} not found", s.boatId);
    }
    if (gameType() == eGameType::Single) {
        if (const MapRow* map = row<MapTable>(eTable::Map, user.userMap().curMapId())) s.mapMoveLimit = map->moveEnd;
    } else if (gameType() == eGameType::SingleEventMap) {
        if (const EventMapRow* map = row<EventMapTable>(eTable::EventMap, user.userEventMap().curEventMapId))
            s.mapMoveLimit = map->moveEnd;
    }
    s.defaultBaitSize = user.userStatus().eDefaultBaitSize();
    s.curBaitSize = user.userStatus().eCurrentBaitSize();
    m_status = std::move(s);
}

void SinglePlayerController::initializeStateMachine() {
    registerStates({{
        {},                    // None
        {true, true, false},   // Idle
        {true, true, true},    // Move
        {true, true, true},    // ControlPower
        {true, true, true},    // Casting
        {true, true, true},    // Reeling
        {true, false, false},  // ReelingFinish
        {true, false, false},  // Fail
        {true, true, false},   // ReelRewind
    }});
}

void SinglePlayerController::attachPlayer(Player* player) {
    PlayerControllerBase::attachPlayer(player);
    addButtonHandlers();
    if (player) {
        Engine::Ref<SinglePlayerController> self(this);
        m_moveOverListener = player->addMoveOverListener([self](Player::MoveOver limit) {
            if (auto* c = self.get()) c->onMoveOver(limit);
        });
    }
}

void SinglePlayerController::detachPlayer() {
    removeButtonHandlers();
    if (Player* p = m_player.get(); p && m_moveOverListener) p->removeMoveOverListener(m_moveOverListener);
    m_moveOverListener = 0;
    PlayerControllerBase::detachPlayer();
}

void SinglePlayerController::Dispose(bool disposing) {
    if (disposing) {
        if (m_buffListener)
            EventManager::RemoveListener(eBuffEvent::Refresh, EventHandler(this, &SinglePlayerController::onSetActiveBuffEvent));
        m_buffListener = false;
        removeButtonHandlers();
    }
    PlayerControllerBase::Dispose(disposing);
}

void SinglePlayerController::addButtonHandlers() {
    removeButtonHandlers();
    EventManager::AddListener(eUIButtonInputEvent::Move, EventHandler(this, &SinglePlayerController::onMoveButtonEvent));
    EventManager::AddListener(eUIButtonInputEvent::Casting,
                              EventHandler(this, &SinglePlayerController::onControlPowerButtonEvent));
    EventManager::AddListener(eUIButtonInputEvent::Reeeling, EventHandler(this, &SinglePlayerController::onReelingButtonEvent));
    m_buttonHandlers = true;
}

void SinglePlayerController::removeButtonHandlers() {
    if (!m_buttonHandlers) return;
    EventManager::RemoveListener(eUIButtonInputEvent::Move, EventHandler(this, &SinglePlayerController::onMoveButtonEvent));
    EventManager::RemoveListener(eUIButtonInputEvent::Casting,
                                 EventHandler(this, &SinglePlayerController::onControlPowerButtonEvent));
    EventManager::RemoveListener(eUIButtonInputEvent::Reeeling,
                                 EventHandler(this, &SinglePlayerController::onReelingButtonEvent));
    m_buttonHandlers = false;
}

void SinglePlayerController::onMoveButtonEvent(Corvex::Events::BaseEventArgs& args) {
    auto* move = dynamic_cast<UIBoatMoveButtonInputEventArgs*>(&args);
    if (!move) return;
    switch (move->pointerType) {
        case ePointer::PointerDown: inputMoveStart(move->moveDirection); break;
        case ePointer::PointerHeld: inputMove(move->moveDirection); break;
        case ePointer::PointerUp: inputMoveEnd(move->moveDirection); break;
        default: break;
    }
}

void SinglePlayerController::onControlPowerButtonEvent(Corvex::Events::BaseEventArgs& args) {
    auto* input = dynamic_cast<UIButtonInputEventArgs*>(&args);
    if (!input) return;
    switch (input->pointerType) {
        case ePointer::PointerDown: inputControlPowerStart(); break;
        case ePointer::PointerHeld: inputControlPower(); break;
        case ePointer::PointerUp: inputControlPowerEnd(); break;
        default: break;
    }
}

void SinglePlayerController::onReelingButtonEvent(Corvex::Events::BaseEventArgs& args) {
    auto* input = dynamic_cast<UIButtonInputEventArgs*>(&args);
    if (!input) return;
    switch (input->pointerType) {
        case ePointer::PointerDown: inputReelingStart(); break;
        case ePointer::PointerHeld: inputReeling(); break;
        case ePointer::PointerUp: inputReelingEnd(); break;
        default: break;
    }
}

void SinglePlayerController::onSetActiveBuffEvent(Corvex::Events::BaseEventArgs& args) {
    auto* refresh = dynamic_cast<RefreshBuffEventArgs*>(&args);
    if (!refresh) return;
    const BuffRow* buff = row<BuffTable>(eTable::Buff, refresh->buffId);
    if (!buff || buff->buffType != eBuffType::Rod) return;
    m_status.power = static_cast<float>(User::instance().userBuff().getBuffValue(eBuffType::Rod)) +
                     User::instance().userRod().power();
}

void SinglePlayerController::setDamage() {
    PlayerControllerBase::setDamage();
    playSE(kSoundBaitLoss);
}

void SinglePlayerController::changeBaitSize(eSizeType baitSize, bool isItem) {
    PlayerControllerBase::changeBaitSize(baitSize, isItem);
    // An item's grade is not the player's own.
    User::instance().userStatus().setECurrentBaitSize(isItem ? eSizeType::None : m_status.curBaitSize);
}

void SinglePlayerController::useItem(eAbilityType type) { User::instance().userOptionItem().useItem(type); }

void SinglePlayerController::updateMoveLimit() {
    const BoatRow* boat = row<BoatTable>(eTable::Boat, m_status.boatId);
    if (!boat) return;
    GameManager* m = manager();
    m_status.boatMoveLimit = m && m->canAddtionalMove ? boat->moveAds : boat->move;
}

void SinglePlayerController::update() { m_stateMachine.update(); }

// --- HUD access ---

UIFishingGameBase* SinglePlayerController::fishingUI() const { return dynamic_cast<UIFishingGameBase*>(uiGame()); }
UIWaterDepth* SinglePlayerController::waterDepth() const {
    auto* ui = fishingUI();
    return ui ? dynamic_cast<UIWaterDepth*>(ui->uiWaterDepth()) : nullptr;
}
UIRadarButton* SinglePlayerController::radarButton() const {
    auto* ui = fishingUI();
    return ui ? dynamic_cast<UIRadarButton*>(ui->uiRadarButton()) : nullptr;
}
UIMoveGuide* SinglePlayerController::moveGuide() const {
    auto* ui = fishingUI();
    return ui ? dynamic_cast<UIMoveGuide*>(ui->uiMoveGuide()) : nullptr;
}

void SinglePlayerController::setFishingButtonMode(int mode) {
    EventManager::Invoke(EventManager::Allocate<UIFishingButtonModeEventArgs>()->Config(
        eUIFishingButtonModeEvent::ChangeMode, {}, static_cast<UIFishingButtonMode>(mode)));
}

void SinglePlayerController::changeCamera(int cameraState, Engine::Transform* target, std::vector<std::any> args) {
    EventManager::Invoke(EventManager::Allocate<CameraChangeStateEventArgs>()->Config(
        static_cast<CameraState>(cameraState), Engine::Ref<Engine::Transform>(target), args));
}

void SinglePlayerController::triggerText(eTriggerText kind, const std::string& text) {
    EventManager::Invoke(EventManager::Allocate<UITriggerTextPopEventArgs>()->Config(kind, text));
}

float SinglePlayerController::rodTipHeight() const {
    Player* p = m_player.get();
    Crew* crew = p ? p->crew() : nullptr;
    Engine::Rigidbody* tip = crew ? crew->rodEndRigidbody() : nullptr;
    return tip ? std::fabs(tip->position().y) : 0.0f;
}

// --- Inputs ---

void SinglePlayerController::inputMoveStart(MoveDirection direction) {
    if (getCurStateCase() != static_cast<int>(State::Idle)) return;
    PlayerControllerBase::inputMoveStart(direction);
    // Between these two tutorial steps the boat stays put.
    if (completed(kTutorialMoveLock) && !completed(kTutorialMain)) return;
    setStateCase(State::Move);
}

void SinglePlayerController::inputMove(MoveDirection direction) {
    if (getCurStateCase() != static_cast<int>(State::Move)) return;
    PlayerControllerBase::inputMove(direction);
    Player* p = m_player.get();
    if (!p) return;
    p->move(direction);
    if (Boat* boat = p->boat()) boat->setActiveEmmision(true);
}

void SinglePlayerController::inputMoveEnd(MoveDirection direction) {
    if (getCurStateCase() != static_cast<int>(State::Move)) return;
    PlayerControllerBase::inputMoveEnd(direction);
    Player* p = m_player.get();
    if (!p) return;
    p->move(direction);
    if (Boat* boat = p->boat()) boat->setActiveEmmision(false);
}

void SinglePlayerController::inputControlPowerStart() {
    if (getCurStateCase() != static_cast<int>(State::Idle)) return;
    PlayerControllerBase::inputControlPowerStart();
    if (User::instance().userCarry().count() < m_status.carryLimit) {
        setStateCase(State::ControlPower);
        return;
    }
    if (GameUIManager* w = windows()) {
        w->openToastWindow(StringHelper::get(kTextCarryFull), [] {
            UIGameWindowCreateData data;
            if (GameUIManager* again = windows()) again->openCarryWindow(data);
        }, 1.0f, true);
    }
    playSE(kSoundFail);
}

void SinglePlayerController::inputControlPower() {
    if (getCurStateCase() != static_cast<int>(State::ControlPower)) return;
    PlayerControllerBase::inputControlPower();
    if (m_controlPower >= kFullCharge) return;
    m_controlPower += Engine::Time::deltaTime() * kChargeRate;
    EventManager::Invoke(EventManager::Allocate<UICastingPowerEventArgs>()->Config(eCastingPowerEvent::Fill, {}, m_controlPower));
    if (m_controlPower >= kFullCharge)
        EventManager::Invoke(EventManager::Allocate<UICastingPowerEventArgs>()->Config(eCastingPowerEvent::Full, {}, m_controlPower));
}

void SinglePlayerController::inputControlPowerEnd() {
    if (getCurStateCase() != static_cast<int>(State::ControlPower)) return;
    PlayerControllerBase::inputControlPowerEnd();
    setStateCase(State::Casting);
}

void SinglePlayerController::inputReelingStart() {
    if (getCurStateCase() != static_cast<int>(State::Reeling)) return;
    PlayerControllerBase::inputReelingStart();
    PlayerHook* h = hook();
    if (!h) return;
    const float minDistance = GameSettings::instance().fishing().fishingLine.defaultFishLineDistance;
    if (h->distance() > minDistance && h->position().y < 0.0f) {
        h->hooking();
        h->setWaterTrailEmmision(kTrailStrike);
    }
}

void SinglePlayerController::inputReeling() {
    if (getCurStateCase() != static_cast<int>(State::Reeling)) return;
    PlayerControllerBase::inputReeling();
    Player* p = m_player.get();
    PlayerHook* h = hook();
    if (!p || !h) return;
    if (Crew* crew = p->crew(); crew && crew->animationName() != eCrewAni::Reeling) crew->setAnmation(eCrewAni::Reeling);
    if (h->distance() > rodTipHeight()) h->reeling(h->hangedFish() ? m_status.hangedReelSpeed : m_status.reelSpeed);
}

void SinglePlayerController::inputReelingEnd() {
    if (getCurStateCase() != static_cast<int>(State::Reeling)) return;
    PlayerControllerBase::inputReelingEnd();
    Player* p = m_player.get();
    if (Crew* crew = p ? p->crew() : nullptr) crew->setAnmation(eCrewAni::Idle);
    if (PlayerHook* h = hook()) h->setWaterTrailEmmision(kTrailRelease);
}

// --- States ---

void SinglePlayerController::onStateIdle_Begin(const Corvex::StateArgs&) {
    Player* p = m_player.get();
    if (p) p->resetEndCastingPointDummy();
    if (UIMoveGuide* guide = moveGuide()) guide->refresh();
    resetHP();
    setFishingButtonMode(static_cast<int>(UIFishingButtonMode::Casting));
    changeCamera(static_cast<int>(CameraState::Idle), p ? p->defaultCameraDummy() : nullptr);
    EventManager::Invoke(EventManager::Allocate<UINotifiMarkerEventArgs>()->Config(eUINotifiMarkerEvent::CheckAndShowAll,
                                                                                   eNotifiMarker::None));
    UserBuff& buff = User::instance().userBuff();
    if (buff.canReset()) buff.resetData();
    showPopupSequence();
}

void SinglePlayerController::onStateIdle_Update() { showUpdatePopUpSequence(); }

void SinglePlayerController::showPopupSequence() {
    GameManager* m = manager();
    if (!m || FishingFlowHooks::loadingShown() || FishingFlowHooks::tutorialRunning() || !completed(kTutorialMain)) return;
    SessionPopupSequences::play(m->playerIdlePopupSequence());
}

void SinglePlayerController::showUpdatePopUpSequence() {
    GameManager* m = manager();
    if (!m || FishingFlowHooks::loadingShown() || FishingFlowHooks::tutorialRunning()) return;
    if (m->gameType() != eGameType::SingleEventMap || User::instance().userEventMap().isEventing()) return;
    SessionPopupSequences::play(m->eventMapPopupSequence());
}

void SinglePlayerController::onStateMove_Begin(const Corvex::StateArgs&) {
    if (auto* ui = fishingUI()) ui->setActiveMainPanelByMove(false, true);
    Player* p = m_player.get();
    if (!p) return;
    if (FishLine* line = p->fishLine()) line->excuteTight();
    changeCamera(static_cast<int>(CameraState::Move), p->defaultCameraDummy());
}

void SinglePlayerController::onStateMove_Update() {
    Player* p = m_player.get();
    if (!p || (p->moveDirection() == MoveDirection::None && p->acceleration() <= p->moveThreshold()))
        setStateCase(State::Idle);
}

void SinglePlayerController::onStateMove_End() {
    if (Player* p = m_player.get()) {
        p->stopMove();
        if (FishLine* line = p->fishLine()) line->excuteLoose();
    }
    if (auto* ui = fishingUI()) ui->setActiveMainPanelByMove(true, true);
}

void SinglePlayerController::onStateControlPower_Begin(const Corvex::StateArgs&) {
    if (auto* ui = fishingUI()) ui->setActiveMainPanelByFishing(false, true);
    m_controlPower = 0.0f;
    EventManager::Invoke(EventManager::Allocate<UICastingPowerEventArgs>()->Config(eCastingPowerEvent::Start, {}, 0.0f));
}

void SinglePlayerController::onStateControlPower_End() {
    EventManager::Invoke(EventManager::Allocate<UICastingPowerEventArgs>()->Config(eCastingPowerEvent::Stop, {}, m_controlPower));
    Player* p = m_player.get();
    PlayerHook* h = hook();
    if (p && h) {
        p->castingStartPointDummy()->setPosition(h->position());
        Engine::Transform* end = p->castingEndPointDummy();
        Engine::Vector3 e = end->position();
        e.x += m_status.length * m_controlPower;
        end->setPosition(e);
    }
    setFishingButtonMode(static_cast<int>(UIFishingButtonMode::None));
}

void SinglePlayerController::onStateCasting_Begin(const Corvex::StateArgs&) {
    GameServices::logEvent("EventFishing", "FishingStart", "Start");
    Player* p = m_player.get();
    PlayerHook* h = hook();
    if (!p || !h) return;
    if (FishLine* line = p->fishLine()) line->excuteTight();
    Crew* crew = p->crew();
    if (crew) crew->setAnmation(eCrewAni::Casting);
    changeCamera(static_cast<int>(CameraState::CastingReady), h->transform());
    if (Engine::Rigidbody* body = h->m_rigidbody.get())
        body->addForceAtPosition({kWindUpForce, 0.0f, 0.0f}, body->position());
    h->setStateCase(PlayerHook::eState::CastingReady);
    Engine::Ref<SinglePlayerController> self(this);
    if (crew) crew->setOnCasting([self] {
        if (auto* c = self.get()) c->castRelease();
    });
}

void SinglePlayerController::castRelease() {
    Player* p = m_player.get();
    PlayerHook* h = hook();
    if (!p || !h) return;
    if (FishLine* line = p->fishLine()) line->excuteLoose();
    p->castingStartPointDummy()->setPosition(h->position());
    h->setFlyPoints(p->castingStartPointDummy(), p->castingEndPointDummy());
    Engine::Ref<SinglePlayerController> self(this);
    h->setStateCase(PlayerHook::eState::Casting, {PlayerHook::Action(), PlayerHook::Action(), PlayerHook::Action([self] {
                                                      if (auto* c = self.get()) c->landing();
                                                  })});
    playSE(kSoundCast);
    changeCamera(static_cast<int>(CameraState::Casting), h->transform(), {std::any(h->totalFlyTime())});
}

void SinglePlayerController::landing() {
    PlayerHook* h = hook();
    if (!h) return;
    auto hide = m_status.equipItems.find(eAbilityType::HideBait);
    if (hide != m_status.equipItems.end() && hide->second > 0)
        if (const OptionItemRow* item = row<OptionItemTable>(eTable::OptionItem, hide->second))
            h->setActiveHideEffect(true, item->abilityValue);
    changeCamera(static_cast<int>(CameraState::Follow), h->transform());
    h->setStateCase(PlayerHook::eState::Reeling);
    setStateCase(State::Reeling);
}

void SinglePlayerController::onStateReeling_Begin(const Corvex::StateArgs&) {
    if (UIWaterDepth* depth = waterDepth()) depth->setActive(true);
    if (UIRadarButton* radar = radarButton()) {
        radar->setActive(true);
        radar->canClick = true;
    }
    setFishingButtonMode(static_cast<int>(UIFishingButtonMode::Reeling));
    FishingFlowHooks::tutorial(kTutorialReeling);
}

void SinglePlayerController::onStateReeling_Update() {
    PlayerHook* h = hook();
    if (!h) return;
    const float y = h->position().y;
    if (UIWaterDepth* depth = waterDepth()) depth->setDepth(y <= 0.0f ? std::fabs(y) : 0.0f);
    if (h->distance() <= rodTipHeight()) setStateCase(State::ReelingFinish);
}

void SinglePlayerController::onStateReelingFinish_Begin(const Corvex::StateArgs&) {
    if (UIWaterDepth* depth = waterDepth()) {
        depth->setDepth(0.0f);
        depth->setActive(false);
    }
    if (UIRadarButton* radar = radarButton()) {
        radar->setActive(false);
        radar->canClick = false;
    }
    PlayerHook* h = hook();
    if (h) h->setEnableBaitMesh(true);
    if (m_fishingResult.result != eFishingResult::None) {
        // A reel in which a fish bit uses up one of each equipped option item.
        for (eAbilityType t : kConsumeOrder) useItem(t);
        for (eAbilityType t : {eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::Fish, eAbilityType::Sinker})
            setActiveEquipItemEffect(hasEquipItem(t), t);
        if (m_fishingResult.result != eFishingResult::Success && h) MsgPopDisappearEffect(h->transform(), false);
    }
    if (h) {
        h->setActiveHideEffect(false, 0.0f);
        h->setStateCase(PlayerHook::eState::Idle);
    }
    Player* p = m_player.get();
    if (Crew* crew = p ? p->crew() : nullptr) crew->setAnmation(eCrewAni::Hook);
    openSuccessWindow();
    changeCamera(static_cast<int>(CameraState::ReelingEnd), p ? p->defaultCameraDummy() : nullptr);
}

void SinglePlayerController::onStateFail_Begin(const Corvex::StateArgs&) {
    if (PlayerHook* h = hook()) h->setEnableBaitMesh(false);
    Engine::Ref<SinglePlayerController> self(this);
    if (!m_coFail.empty()) stopRoutine(m_coFail);
    m_coFail = startRoutine(Corvex::RoutineHelper::coDelayAction(kFailPause, [self] {
        if (auto* c = self.get()) c->setStateCase(State::ReelRewind);
    }));
}

void SinglePlayerController::onStateReelRewind_Begin(const Corvex::StateArgs&) {
    if (PlayerHook* h = hook()) h->setWaterTrailEmmision(kTrailRewind);
}

void SinglePlayerController::onStateReelRewind_Update() {
    PlayerHook* h = hook();
    if (!h) return;
    if (h->distance() <= GameSettings::instance().fishing().fishingLine.defaultFishLineDistance) {
        setStateCase(State::ReelingFinish);
        return;
    }
    h->reeling(commonFloat(static_cast<int>(eCommon::ReelReturnSpeed)));
}

// --- Move limits ---

void SinglePlayerController::onMoveOver(Player::MoveOver limit) {
    if (getCurStateCase() == static_cast<int>(State::None)) return;
    if (limit == Player::MoveOver::None) {
        m_vibrateOneShot = [] {
            if (FishingFlowHooks::get().triggerFailureHaptic) FishingFlowHooks::get().triggerFailureHaptic();
        };
        return;
    }
    playSE(kSoundFail);
    if (m_vibrateOneShot) {
        auto shot = std::move(m_vibrateOneShot);
        m_vibrateOneShot = nullptr;
        shot();
    }
    if (limit == Player::MoveOver::MapOverRight) {
        triggerText(eTriggerText::DontMove, StringHelper::get(kTextMapEnd));
    } else if (limit == Player::MoveOver::BoatOver) {
        // The Boat table's last row is the biggest boat.
        int lastBoat = 0;
        if (auto* tables = &GameTableManager::instance(); tables->isLoaded())
            if (auto* boats = tables->template getTable<BoatTable>(eTable::Boat); boats && !boats->getReverseIds().empty())
                lastBoat = boats->getReverseIds().front();
        GameManager* m = manager();
        const bool extraMove = m && m->canAddtionalMove;
        if (!User::instance().userInfo().isNoAds() && m_status.boatId != lastBoat && !extraMove) {
            UIGameWindowCreateData data;
            if (GameUIManager* w = windows()) w->openMoveAdsWindow(data);
        } else {
            triggerText(eTriggerText::DontMove, StringHelper::get(kTextBoatEnd));
        }
    }
}

// --- The catch ---

void SinglePlayerController::setFishingResult(eFishingResult result, int fishId) {
    PlayerControllerBase::setFishingResult(result, fishId);
    const FishRow* fish = row<FishTable>(eTable::Fish, fishId);
    if (result == eFishingResult::Success) {
        if (gameType() == eGameType::Single) {
            triggerText(eTriggerText::Common, StringHelper::get(kTextCatch));
            playSE(kSoundCatch);
        } else if (gameType() == eGameType::SingleEventMap && fish) {
            triggerText(eTriggerText::GoldBonuns, "+" + ExtensionHelper::intComma(fish->bonusPrice));
            User::instance().userCurrency().increaseGold(fish->bonusPrice);
        }
        return;
    }
    playSE(kSoundFail);
    GameManager* m = manager();
    if (m) ++m->fishingFailedCount;
    if (result == eFishingResult::FailedByPower) {
        if (m) ++m->fishingFailedCountByPower;
        int needLevel = 0;
        if (auto* tables = &GameTableManager::instance(); tables->isLoaded())
            if (auto* rods = tables->template getTable<RodTable>(eTable::Rod); rods && fish)
                needLevel = rods->getNeedLevelByPower(fish->power);
        triggerText(eTriggerText::Common, StringHelper::get(kTextNeedRod, {needLevel}));
        setStateCase(State::Fail);
    } else if (result == eFishingResult::FailedByGrade) {
        const int grade = fish ? static_cast<int>(fish->eSizeType) - 1 : 0;
        triggerText(eTriggerText::Common, StringHelper::get(kTextNeedGrade, {eStringGrade::get(grade)}));
        setStateCase(State::Fail);
    }
}

void SinglePlayerController::openSuccessWindow() {
    GameManager* m = manager();
    const eFishingResult result = m_fishingResult.result;
    if (result == eFishingResult::Success) {
        GameServices::logEvent("EventFishing", "FishingSuccess", "Success");
        User::instance().userInfo().addCaughtFishCount();
        if (m) {
            ++m->fishingSuccessCount;
            m->fishingFailedCountByPower = 0;
        }
        if (!m_coSuccess.empty()) stopRoutine(m_coSuccess);
        m_coSuccess = startRoutine(coDelayOpenSuccessWindow(Engine::Ref<SinglePlayerController>(this)));
        return;
    }
    if (result != eFishingResult::None) GameServices::logEvent("EventFishing", "FishingFail", "Fail");
    MsgUISetActiveByFishingPanel(true, true);
    if (result == eFishingResult::FailedByPower && m) {
        User& user = User::instance();
        const int rodLevel = user.userRod().level();
        UIGameWindowCreateData data;
        GameUIManager* w = windows();
        if (!completed(kTutorialRescue)) {
            m->fishingFailedCountByPower = 0;
        } else if (!user.userInfo().isShowedNewUserPackage() && m->fishingFailedCount >= 7) {
            if (w) w->openNewUserPackageWindow(0.0f);
        } else if (rodLevel <= 8 && m->fishingFailedCountByPower <= 3) {
            if (w) w->openRodUpgradeWindow(data);
        } else if (rodLevel >= 10) {
            const auto& buffs = user.userBuff().buffs();
            auto buff = buffs.find(kRodBuffId);
            const bool usedToday = buff != buffs.end() && buff->second.dailyUsedCount != 0;
            GameSchedulerManager* s = GameSchedulerManager::instance();
            const bool running = s && s->GetScheduleWork(eScheduler::Buff, kRodBuffId);
            if (!usedToday && !running && w) w->openRodBuffWindow(data);
        }
    }
    m_fishingResult = {};
    setStateCase(State::Idle);
}

Engine::Routine SinglePlayerController::coDelayOpenSuccessWindow(Engine::Ref<SinglePlayerController> self) {
    co_await Engine::waitForSeconds(kResultDelay);
    SinglePlayerController* c = self.get();
    if (!c) co_return;
    const int fishId = c->m_fishingResult.fishId;
    co_await coInhouseAd(self, fishId);
    c = self.get();
    if (!c) co_return;
    MsgUISetActiveByFishingPanel(true, true);
    if (GameUIManager* w = windows()) {
        UISuccessWindowCreateData data;
        data.fishId = fishId;
        w->openSuccessWindow(data);
    }
    c->m_fishingResult = {};
    c->setStateCase(State::Idle);
}

Engine::Routine SinglePlayerController::coInhouseAd(Engine::Ref<SinglePlayerController> self, int fishId) {
    auto& tables = GameTableManager::instance();
    auto* ads = tables.isLoaded() ? tables.getTable<InHouseAdFishTable>(eTable::InHouseAdFish) : nullptr;
    if (!ads) co_return;
    const InHouseAdFishRow* found = nullptr;
    for (const auto& r : ads->rows())
        if (r.fishId == fishId) {
            found = &r;
            break;
        }
    if (!found) co_return;
    User& user = User::instance();
    if (user.userCostume().isAcquired(found->rewardCostumeId)) co_return;
    const int rewardCostumeId = found->rewardCostumeId;
    const int flowId = user.userCatalog().containFish(fishId) ? found->encountDialogFlowId : found->firstEncountDialogFlowId;
    MsgUISetActiveMainPanel(false, true);
    const FishingFlowHooks& hooks = FishingFlowHooks::get();
    // The story dialogs come with their own screens; without them the promotion is skipped.
    if (hooks.playDialog) hooks.playDialog(flowId);
    while (hooks.isDialogPlaying && hooks.isDialogPlaying()) co_await Engine::nextFrame();
    if (!self.get() || !user.userInfo().inHouseAdGranted()) co_return;
    user.userInfo().setInHouseAdGranted(false);
    const CostumeRow* costume = row<CostumeTable>(eTable::Costume, rewardCostumeId);
    if (GameUIManager* w = windows())
        w->openToastWindow(StringHelper::get(kTextCostumeGranted, {StringHelper::get(costume ? costume->nameId : 0)}), nullptr,
                           1.0f, true);
    while (windows() && windows()->windowCount() > 0) co_await Engine::nextFrame();
}
