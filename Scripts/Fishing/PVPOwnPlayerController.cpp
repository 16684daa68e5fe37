#include "Scripts/Fishing/PVPOwnPlayerController.h"

#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Net/MatchRunner.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Constant/StringKeys.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Scripts/Constant/eStringGrade.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Fishing/Boat.h"
#include "Scripts/Fishing/Crew.h"
#include "Scripts/Fishing/FishLine.h"
#include "Scripts/Fishing/FishingFlowHooks.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/PVPGame/BotPVPGameController.h"
#include "Scripts/Game/PVPGame/GameNetManager.h"
#include "Scripts/Game/PVPGame/PVPGame.h"
#include "Scripts/Game/Services/GameServices.h"
#include "Scripts/Game/UIFishingGameBase.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Scenes/GameLoadSceneData.h"
#include "Scripts/Scenes/GameSceneManager.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/MoveGuide/UIMoveGuide.h"
#include "Scripts/UI/RadarButton/UIRadarButton.h"
#include "Scripts/UI/WaterDepth/UIWaterDepth.h"
#include "Scripts/UI/Window/UIPVPSuccessWindow/UIPVPSuccessWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserBoat.h"
#include "Scripts/User/UserCostume.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserFishLine.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserReel.h"
#include "Scripts/User/UserRod.h"
#include "Scripts/User/UserStatus.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
const Engine::TemplateFields<PVPOwnPlayerController> kTemplateFields =
    Engine::TemplateFields<PVPOwnPlayerController>("PVPOwnPlayerController");

using Corvex::Events::EventHandler;
using Corvex::Events::EventManager;
using Kesh::Network::Tidecrest::NetManager;
using State = PlayerControllerBase::eState;

constexpr int kSoundCatch = 11003;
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

void playSE(int id) { GameServices::playSound({id, SoundType::SE, 0.0f, 0.0f, false, 3}); }

template <class Table>
const typename Table::Row* row(eTable key, int id) {
    return UserTimeSupport::findRow<Table>(key, id);
}

// The match session; its sends do nothing while no friend match runs.
NetManager* network() { return NetManager::instance(); }

PVPGame* currentMatch() {
    PVPGame* game = nullptr;
    return GameManager::initialized() && GameManager::instance()->tryGetCurrentGame(game) ? game : nullptr;
}

// The match map: the scene's record, else the room's.
int matchMapId() {
    if (GameSceneManager::initialized())
        if (auto record = GameSceneManager::instance()->loadDataAs<PVPGameLoadSceneData>()) return record->mapId;
    if (LocalPVPRoom* room = GameNetManager::instance().localPVPRoom()) return room->mapId;
    Corvex::Console::error(Corvex::FormatArg("PVP controller: no match map (no PVP load record, no room)"));
    return 0;
}

const std::array<eAbilityType, 5> kConsumeOrder = {eAbilityType::BaitGrade, eAbilityType::BaitGuard,
                                                   eAbilityType::HideBait, eAbilityType::Fish, eAbilityType::Sinker};
}  // namespace

void PVPOwnPlayerController::initialize(const PVPPlayerControllerInitData& initData) {
    PlayerControllerBase::initialize(initData);
    m_botGameController = Engine::Ref<BotPVPGameController>(initData.botGameController);
}

bool PVPOwnPlayerController::isBotMatch() const {
    const BotPVPGameController* bot = m_botGameController.get();
    return bot && bot->active;
}

void PVPOwnPlayerController::initializeStatus() {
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
    // No rod buff in a match.
    s.power = user.userRod().power();
    s.curBaitHp = s.defaultBaitHp = commonInt(static_cast<int>(eCommon::BaitHp));
    if (const BoatRow* boat = row<BoatTable>(eTable::Boat, s.boatId)) {
        s.boatSpeed = boat->speed;
        s.boatMoveLimit = boat->move;
        s.carryLimit = boat->carry;
    } else {
        Corvex::Console::error("Boat row {0} not found", s.boatId);
    }
    const int mapId = matchMapId();
    if (const PVPMapRow* map = row<PVPMapTable>(eTable::PVPMap, mapId)) s.mapMoveLimit = map->moveEnd;
    else Corvex::Console::error("PVP map row {0} not found", mapId);
    s.defaultBaitSize = user.userStatus().eDefaultBaitSize();
    s.curBaitSize = user.userStatus().eCurrentBaitSize();
    m_status = std::move(s);
    Corvex::Console::trace("[Own Player Status]\n{0}", m_status.ToString());
}

void PVPOwnPlayerController::initializeStateMachine() {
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

void PVPOwnPlayerController::attachPlayer(Player* player) {
    PlayerControllerBase::attachPlayer(player);
    addButtonHandlers();
    if (!player) return;
    Engine::Ref<PVPOwnPlayerController> self(this);
    m_moveOverListener = player->addMoveOverListener([self](Player::MoveOver limit) {
        if (auto* c = self.get()) c->onMoveOver(limit);
    });
    changeCamera(static_cast<int>(CameraState::Idle), player->defaultCameraDummy());
}

void PVPOwnPlayerController::detachPlayer() {
    removeButtonHandlers();
    if (Player* p = m_player.get(); p && m_moveOverListener) p->removeMoveOverListener(m_moveOverListener);
    m_moveOverListener = 0;
    PlayerControllerBase::detachPlayer();
}

void PVPOwnPlayerController::Dispose(bool disposing) {
    if (disposing) removeButtonHandlers();
    PlayerControllerBase::Dispose(disposing);
}

void PVPOwnPlayerController::addButtonHandlers() {
    removeButtonHandlers();
    EventManager::AddListener(eUIButtonInputEvent::Move, EventHandler(this, &PVPOwnPlayerController::onMoveButtonEvent));
    EventManager::AddListener(eUIButtonInputEvent::Casting,
                              EventHandler(this, &PVPOwnPlayerController::onControlPowerButtonEvent));
    EventManager::AddListener(eUIButtonInputEvent::Reeeling, EventHandler(this, &PVPOwnPlayerController::onReelingButtonEvent));
    m_buttonHandlers = true;
}

void PVPOwnPlayerController::removeButtonHandlers() {
    if (!m_buttonHandlers) return;
    EventManager::RemoveListener(eUIButtonInputEvent::Move, EventHandler(this, &PVPOwnPlayerController::onMoveButtonEvent));
    EventManager::RemoveListener(eUIButtonInputEvent::Casting,
                                 EventHandler(this, &PVPOwnPlayerController::onControlPowerButtonEvent));
    EventManager::RemoveListener(eUIButtonInputEvent::Reeeling,
                                 EventHandler(this, &PVPOwnPlayerController::onReelingButtonEvent));
    m_buttonHandlers = false;
}

void PVPOwnPlayerController::onMoveButtonEvent(Corvex::Events::BaseEventArgs& args) {
    auto* move = dynamic_cast<UIBoatMoveButtonInputEventArgs*>(&args);
    if (!move) return;
    switch (move->pointerType) {
        case ePointer::PointerDown: inputMoveStart(move->moveDirection); break;
        case ePointer::PointerHeld: inputMove(move->moveDirection); break;
        case ePointer::PointerUp: inputMoveEnd(move->moveDirection); break;
        default: break;
    }
}

void PVPOwnPlayerController::onControlPowerButtonEvent(Corvex::Events::BaseEventArgs& args) {
    auto* input = dynamic_cast<UIButtonInputEventArgs*>(&args);
    if (!input) return;
    switch (input->pointerType) {
        case ePointer::PointerDown: inputControlPowerStart(); break;
        case ePointer::PointerHeld: inputControlPower(); break;
        case ePointer::PointerUp: inputControlPowerEnd(); break;
        default: break;
    }
}

void PVPOwnPlayerController::onReelingButtonEvent(Corvex::Events::BaseEventArgs& args) {
    auto* input = dynamic_cast<UIButtonInputEventArgs*>(&args);
    if (!input) return;
    switch (input->pointerType) {
        case ePointer::PointerDown: inputReelingStart(); break;
        case ePointer::PointerHeld: inputReeling(); break;
        case ePointer::PointerUp: inputReelingEnd(); break;
        default: break;
    }
}

void PVPOwnPlayerController::setDamage() {
    PlayerControllerBase::setDamage();
    playSE(kSoundBaitLoss);
}

void PVPOwnPlayerController::changeBaitSize(eSizeType baitSize, bool isItem) {
    PlayerControllerBase::changeBaitSize(baitSize, isItem);
    User::instance().userStatus().setECurrentBaitSize(isItem ? eSizeType::None : m_status.curBaitSize);
}

void PVPOwnPlayerController::useItem(eAbilityType type) {
    UserOptionItem& items = User::instance().userOptionItem();
    items.useItem(type);
    // The slot's entry stays (with id 0) after its last item is used; the other side follows it.
    int itemId = 0;
    if (items.tryGetEquipIdByAbility(type, itemId)) network()->SendC_EquipItem(static_cast<int>(type), itemId);
}

void PVPOwnPlayerController::update() { m_stateMachine.update(); }

// --- HUD access ---

UIFishingGameBase* PVPOwnPlayerController::fishingUI() const { return dynamic_cast<UIFishingGameBase*>(uiGame()); }
UIWaterDepth* PVPOwnPlayerController::waterDepth() const {
    auto* ui = fishingUI();
    return ui ? dynamic_cast<UIWaterDepth*>(ui->uiWaterDepth()) : nullptr;
}
UIRadarButton* PVPOwnPlayerController::radarButton() const {
    auto* ui = fishingUI();
    return ui ? dynamic_cast<UIRadarButton*>(ui->uiRadarButton()) : nullptr;
}
UIMoveGuide* PVPOwnPlayerController::moveGuide() const {
    auto* ui = fishingUI();
    return ui ? dynamic_cast<UIMoveGuide*>(ui->uiMoveGuide()) : nullptr;
}

void PVPOwnPlayerController::setFishingButtonMode(int mode) {
    EventManager::Invoke(EventManager::Allocate<UIFishingButtonModeEventArgs>()->Config(
        eUIFishingButtonModeEvent::ChangeMode, {}, static_cast<UIFishingButtonMode>(mode)));
}

void PVPOwnPlayerController::changeCamera(int cameraState, Engine::Transform* target, std::vector<std::any> args) {
    EventManager::Invoke(EventManager::Allocate<CameraChangeStateEventArgs>()->Config(
        static_cast<CameraState>(cameraState), Engine::Ref<Engine::Transform>(target), args));
}

void PVPOwnPlayerController::triggerText(eTriggerText kind, const std::string& text) {
    EventManager::Invoke(EventManager::Allocate<UITriggerTextPopEventArgs>()->Config(kind, text));
}

float PVPOwnPlayerController::rodTipHeight() const {
    Player* p = m_player.get();
    Crew* crew = p ? p->crew() : nullptr;
    Engine::Rigidbody* tip = crew ? crew->rodEndRigidbody() : nullptr;
    return tip ? std::fabs(tip->position().y) : 0.0f;
}

PVPGameController* PVPOwnPlayerController::flowController() const {
    if (PVPGame* game = currentMatch())
        if (PVPGameController* flow = game->activeGameController()) return flow;
    return m_botGameController.get();
}

// --- Inputs (no carry limit, no tutorial gates) ---

void PVPOwnPlayerController::inputMoveStart(MoveDirection direction) {
    if (!inState(State::Idle)) return;
    PlayerControllerBase::inputMoveStart(direction);
    setStateCase(State::Move);
}

void PVPOwnPlayerController::inputMove(MoveDirection direction) {
    if (!inState(State::Move)) return;
    PlayerControllerBase::inputMove(direction);
    Player* p = m_player.get();
    if (!p) return;
    p->move(direction);
    if (Boat* boat = p->boat()) boat->setActiveEmmision(true);
}

void PVPOwnPlayerController::inputMoveEnd(MoveDirection direction) {
    if (!inState(State::Move)) return;
    PlayerControllerBase::inputMoveEnd(direction);
    Player* p = m_player.get();
    if (!p) return;
    p->move(direction);
    if (Boat* boat = p->boat()) boat->setActiveEmmision(false);
}

void PVPOwnPlayerController::inputControlPowerStart() {
    if (!inState(State::Idle)) return;
    PlayerControllerBase::inputControlPowerStart();
    setStateCase(State::ControlPower);
}

void PVPOwnPlayerController::inputControlPower() {
    if (!inState(State::ControlPower)) return;
    PlayerControllerBase::inputControlPower();
    if (m_controlPower >= kFullCharge) return;
    m_controlPower += Engine::Time::deltaTime() * kChargeRate;
    EventManager::Invoke(EventManager::Allocate<UICastingPowerEventArgs>()->Config(eCastingPowerEvent::Fill, {}, m_controlPower));
    if (m_controlPower >= kFullCharge)
        EventManager::Invoke(EventManager::Allocate<UICastingPowerEventArgs>()->Config(eCastingPowerEvent::Full, {}, m_controlPower));
}

void PVPOwnPlayerController::inputControlPowerEnd() {
    if (!inState(State::ControlPower)) return;
    PlayerControllerBase::inputControlPowerEnd();
    setStateCase(State::Casting);
}

void PVPOwnPlayerController::inputReelingStart() {
    if (!inState(State::Reeling)) return;
    PlayerControllerBase::inputReelingStart();
    PlayerHook* h = hook();
    if (!h) return;
    const float minDistance = GameSettings::instance().fishing().fishingLine.defaultFishLineDistance;
    if (h->distance() > minDistance && h->position().y < 0.0f) {
        h->hooking();
        h->setWaterTrailEmmision(kTrailStrike);
    }
}

void PVPOwnPlayerController::inputReeling() {
    if (!inState(State::Reeling)) return;
    PlayerControllerBase::inputReeling();
    Player* p = m_player.get();
    PlayerHook* h = hook();
    if (!p || !h) return;
    if (Crew* crew = p->crew(); crew && crew->animationName() != eCrewAni::Reeling) crew->setAnmation(eCrewAni::Reeling);
    if (h->distance() > rodTipHeight()) h->reeling(h->hangedFish() ? m_status.hangedReelSpeed : m_status.reelSpeed);
}

void PVPOwnPlayerController::inputReelingEnd() {
    if (!inState(State::Reeling)) return;
    PlayerControllerBase::inputReelingEnd();
    Player* p = m_player.get();
    if (Crew* crew = p ? p->crew() : nullptr) crew->setAnmation(eCrewAni::Idle);
    if (PlayerHook* h = hook()) h->setWaterTrailEmmision(kTrailRelease);
}

// --- States ---

void PVPOwnPlayerController::onStateIdle_Begin(const Corvex::StateArgs&) {
    Player* p = m_player.get();
    if (p) p->resetEndCastingPointDummy();
    if (UIMoveGuide* guide = moveGuide()) guide->refresh();
    resetHP();
    setFishingButtonMode(static_cast<int>(UIFishingButtonMode::Casting));
    changeCamera(static_cast<int>(CameraState::Idle), p ? p->defaultCameraDummy() : nullptr);
}

void PVPOwnPlayerController::onStateMove_Begin(const Corvex::StateArgs&) {
    if (auto* ui = fishingUI()) ui->setActiveMainPanelByMove(false, true);
    Player* p = m_player.get();
    if (!p) return;
    if (FishLine* line = p->fishLine()) line->excuteTight();
    changeCamera(static_cast<int>(CameraState::Move), p->defaultCameraDummy());
}

void PVPOwnPlayerController::onStateMove_Update() {
    Player* p = m_player.get();
    if (!p || (p->moveDirection() == MoveDirection::None && p->acceleration() <= p->moveThreshold()))
        setStateCase(State::Idle);
}

void PVPOwnPlayerController::onStateMove_End() {
    if (Player* p = m_player.get()) {
        p->stopMove();
        if (FishLine* line = p->fishLine()) line->excuteLoose();
    }
    if (auto* ui = fishingUI()) ui->setActiveMainPanelByMove(true, true);
}

void PVPOwnPlayerController::onStateControlPower_Begin(const Corvex::StateArgs&) {
    if (auto* ui = fishingUI()) ui->setActiveMainPanelByFishing(false, true);
    m_controlPower = 0.0f;
    EventManager::Invoke(EventManager::Allocate<UICastingPowerEventArgs>()->Config(eCastingPowerEvent::Start, {}, 0.0f));
}

void PVPOwnPlayerController::onStateControlPower_End() {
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

void PVPOwnPlayerController::onStateCasting_Begin(const Corvex::StateArgs&) {
    if (!isBotMatch()) network()->SendC_CastStart();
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
    Engine::Ref<PVPOwnPlayerController> self(this);
    if (crew) crew->setOnCasting([self] {
        if (auto* c = self.get()) c->castRelease();
    });
}

void PVPOwnPlayerController::castRelease() {
    // A cast cut short by the end of the match is not thrown.
    if (inState(State::None)) return;
    Player* p = m_player.get();
    PlayerHook* h = hook();
    if (!p || !h) return;
    if (FishLine* line = p->fishLine()) line->excuteLoose();
    p->castingStartPointDummy()->setPosition(h->position());
    h->setFlyPoints(p->castingStartPointDummy(), p->castingEndPointDummy());
    Engine::Ref<PVPOwnPlayerController> self(this);
    h->setStateCase(PlayerHook::eState::Casting, {PlayerHook::Action(), PlayerHook::Action(), PlayerHook::Action([self] {
                                                      if (auto* c = self.get()) c->landing();
                                                  })});
    playSE(kSoundCast);
    changeCamera(static_cast<int>(CameraState::Casting), h->transform(), {std::any(h->totalFlyTime())});
}

void PVPOwnPlayerController::landing() {
    // The hook may land after the match has ended: the controller stays where the match left it.
    if (inState(State::None)) return;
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

void PVPOwnPlayerController::onStateReeling_Begin(const Corvex::StateArgs&) {
    if (UIWaterDepth* depth = waterDepth()) depth->setActive(true);
    if (UIRadarButton* radar = radarButton()) {
        radar->setActive(true);
        radar->canClick = true;
    }
    setFishingButtonMode(static_cast<int>(UIFishingButtonMode::Reeling));
}

void PVPOwnPlayerController::onStateReeling_Update() {
    PlayerHook* h = hook();
    if (!h) return;
    const float y = h->position().y;
    if (UIWaterDepth* depth = waterDepth()) depth->setDepth(y <= 0.0f ? std::fabs(y) : 0.0f);
    if (h->distance() <= rodTipHeight()) setStateCase(State::ReelingFinish);
}

void PVPOwnPlayerController::onStateReelingFinish_Begin(const Corvex::StateArgs&) {
    network()->SendC_CastEnd();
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
        for (eAbilityType t : kConsumeOrder) useItem(t);
        for (eAbilityType t : {eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::Fish, eAbilityType::Sinker})
            setActiveEquipItemEffect(hasEquipItem(t), t);
        if (m_fishingResult.result == eFishingResult::Success) {
            const int fishId = m_fishingResult.fishId;
            const FishRow* fish = row<FishTable>(eTable::Fish, fishId);
            if (!fish) {
                Corvex::Console::error("PVP catch: fish {0} is not found; no score", fishId);
            } else {
                triggerText(eTriggerText::PVPScore, "+" + ExtensionHelper::intComma(fish->pvpScore));
                if (isBotMatch()) {
                    m_botGameController.get()->sendScore(m_playerType, fish->pvpScore);
                } else {
                    network()->SendC_CatchFish(fishId, fish->pvpScore);
                    GameServices::logEvent("Pvp_Play", "Play_Friend_Fish_Count", "Pvp_Fish_Map_" + std::to_string(matchMapId()));
                }
            }
        } else if (h) {
            MsgPopDisappearEffect(h->transform(), false);
        }
    }
    if (h) {
        h->setActiveHideEffect(false, 0.0f);
        h->setStateCase(PlayerHook::eState::Idle);
    }
    Player* p = m_player.get();
    if (Crew* crew = p ? p->crew() : nullptr) crew->setAnmation(eCrewAni::Hook);
    openPVPSuccessWindow();
    changeCamera(static_cast<int>(CameraState::ReelingEnd), p ? p->defaultCameraDummy() : nullptr);
}

void PVPOwnPlayerController::onStateFail_Begin(const Corvex::StateArgs&) {
    if (PlayerHook* h = hook()) h->setEnableBaitMesh(false);
    Engine::Ref<PVPOwnPlayerController> self(this);
    if (!m_coFail.empty()) stopRoutine(m_coFail);
    m_coFail = startRoutine(Corvex::RoutineHelper::coDelayAction(kFailPause, [self] {
        auto* c = self.get();
        if (c && !c->inState(State::None)) c->setStateCase(State::ReelRewind);
    }));
}

void PVPOwnPlayerController::onStateReelRewind_Begin(const Corvex::StateArgs&) {
    if (PlayerHook* h = hook()) h->setWaterTrailEmmision(kTrailRewind);
}

void PVPOwnPlayerController::onStateReelRewind_Update() {
    PlayerHook* h = hook();
    if (!h) return;
    if (h->distance() <= GameSettings::instance().fishing().fishingLine.defaultFishLineDistance) {
        setStateCase(State::ReelingFinish);
        return;
    }
    h->reeling(commonFloat(static_cast<int>(eCommon::ReelReturnSpeed)));
}

// --- Move limits ---

void PVPOwnPlayerController::onMoveOver(Player::MoveOver limit) {
    if (inState(State::None)) return;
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
    if (limit == Player::MoveOver::MapOverRight) triggerText(eTriggerText::DontMove, StringHelper::get(kTextMapEnd));
    else if (limit == Player::MoveOver::BoatOver) triggerText(eTriggerText::DontMove, StringHelper::get(kTextBoatEnd));
}

// --- The catch ---

void PVPOwnPlayerController::setFishingResult(eFishingResult result, int fishId) {
    PlayerControllerBase::setFishingResult(result, fishId);
    if (result == eFishingResult::Success) {
        playSE(kSoundCatch);
        return;
    }
    playSE(kSoundFail);
    const FishRow* fish = row<FishTable>(eTable::Fish, fishId);
    if (result == eFishingResult::FailedByPower) {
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

void PVPOwnPlayerController::openPVPSuccessWindow() {
    if (m_fishingResult.result == eFishingResult::Success) {
        if (!m_coSuccess.empty()) stopRoutine(m_coSuccess);
        m_coSuccess = startRoutine(coDelayOpenSuccessWindow(Engine::Ref<PVPOwnPlayerController>(this)));
        return;
    }
    MsgUISetActiveByFishingPanel(true, true);
    m_fishingResult = {};
    setStateCase(State::Idle);
}

Engine::Routine PVPOwnPlayerController::coDelayOpenSuccessWindow(Engine::Ref<PVPOwnPlayerController> self) {
    co_await Engine::waitForSeconds(kResultDelay);
    PVPOwnPlayerController* c = self.get();
    if (!c) co_return;
    MsgUISetActiveByFishingPanel(true, true);
    const PVPGameController* flow = c->flowController();
    const bool playing = flow && flow->isState(PVPGameController::eState::Play);
    // After the playing phase no popup opens.
    if (playing)
        if (GameUIManager* w = GameUIManager::instance()) {
            UIPVPSuccessWindowCreateData data;
            data.fishId = c->m_fishingResult.fishId;
            w->openPVPSuccessWindow(data);
        }
    c->m_fishingResult = {};
    // The match's end has set None: the controller stays there.
    if (!c->inState(State::None)) c->setStateCase(State::Idle);
}
