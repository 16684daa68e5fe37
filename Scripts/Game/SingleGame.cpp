/*
 * Builds and runs a single-player scene. initialize() registers the state cases, makes the
 * controller and the rig, sets up the map and day, and enters Init last. The frame callbacks then
 * pass control to the state machine, rig, map parts and camera. Controller, rig, camera, day and
 * parts may each be absent, so they are tested before use. The back key and an application pause
 * both lead to a window, stopping game time where play would otherwise run on.
 */
#include "Scripts/Game/SingleGame.h"

#include <exception>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/Pattern/ServiceSlot.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Analytics/AnalyticsManager.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Day/DayController.h"
#include "Scripts/Dialog/DialogSystem.h"
#include "Scripts/Services/IFishingFlow.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerControllerBase.h"
#include "Scripts/Fishing/PlayerInitData.h"
#include "Scripts/Fishing/PlayerRigController.h"
#include "Scripts/Services/IFishingPlay.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/PortAreaTrigger.h"
#include "Scripts/Game/SingleGameParts.h"
#include "Scripts/Game/UISingleGame.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/UITipWordBubble/UITipWordBubble.h"
#include "Scripts/UI/UITipWordBubble/UIWorldPositionTracker.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserBoat.h"
#include "Scripts/User/UserCostume.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserEventMap.h"
#include "Scripts/User/UserMap.h"
#include "Scripts/User/UserProfile.h"
#include "Scripts/User/UserTutorial.h"

namespace {
// The tutorial that has to be completed before aquarium exits count towards an ad.
constexpr int kAdsTutorial = 501;
constexpr const char* kPauseWindow = "UI/Window/UIPauseWindow/UIPauseWindow";
constexpr const char* kOptionWindow = "UI/Window/UIOptionWindow/UIOptionWindow";
constexpr const char* kMoreGameWindow = "UI/Window/UIMoreGameWindow/UIMoreGameWindow";

// Looked up afresh on each use instead of being stored, and may be null, so callers test the
// result.
SingleGameParts* parts() { return ServiceSlot<SingleGameParts>::current(); }

// The day resource and starting evaluate of the current map; false when the row is missing.
bool dayOfMap(eGameType type, int& dayResId, float& evaluate) {
    try {
        GameTableManager& tables = GameTableManager::instance();
        User& user = User::instance();
        if (type == eGameType::SingleEventMap) {
            if (const auto* row = tables.getRow<EventMapRow>(eTable::EventMap, user.userEventMap().curEventMapId)) {
                dayResId = row->dayResId;
                evaluate = row->dayEvaluate;
                return true;
            }
        } else if (const auto* row = tables.getRow<MapRow>(eTable::Map, user.userMap().curMapId())) {
            dayResId = row->dayResId;
            evaluate = row->dayEvaluate;
            return true;
        }
    } catch (const std::exception& e) {
        Corvex::Console::error("SingleGame: map tables not loaded: {0}", std::string(e.what()));
    }
    return false;
}
}  // namespace

SingleGame::SingleGame() : m_stateMachine(std::make_unique<SingleGameStateMachine>()) {}

void SingleGame::awake() {
    FishingGameBase::awake();
    Corvex::Console::check(!m_daycontroller.empty(), "m_daycontroller is null");
    Corvex::Console::check(!m_titleCameraDummy.empty(), "m_titleCameraDummy is null");
    Corvex::Console::check(!m_portAreaTrigger.empty(), "m_portAreaTrigger is null");
}

DayController* SingleGame::dayController() const { return m_daycontroller.get(); }
Engine::Transform* SingleGame::titleCameraDummy() const { return m_titleCameraDummy.get(); }
PortAreaTrigger* SingleGame::portAreaTrigger() const { return m_portAreaTrigger.get(); }
Player* SingleGame::player() const { return m_player.get(); }

// Null when there is no UI or when it is of another type, so callers must test it.
UISingleGame* SingleGame::uiSingleGame() const { return dynamic_cast<UISingleGame*>(GameBase::ui()); }

IMainPanelUI* SingleGame::ui() { return uiSingleGame(); }

IPlayerController* SingleGame::getPlayerController() { return m_playerController.get(); }

MapManager* SingleGame::fieldMapManager() { return m_mapMgr.get(); }

CameraController* SingleGame::fieldCamera() { return m_cameraController.get(); }

Engine::Component* SingleGame::playerControllerComponent() const { return m_playerController.get(); }

Engine::Component* SingleGame::playerController() { return m_playerController.get(); }

// Entry for callers that know only the game interface: the number is read as an eCase, and the
// answer is true regardless of what the state machine does with it.
bool SingleGame::setSingleGameState(int state, const std::vector<std::any>& args) {
    setStateCase(static_cast<SingleGameStateMachine::eCase>(state), Corvex::StateArgs(args));
    return true;
}

void SingleGame::initialize(eGameType gameType) {
    GameBase::initialize(gameType);
    // The port starts switched off, and nothing else in this class switches it on; other code
    // reaches it through portAreaTrigger().
    if (PortAreaTrigger* port = m_portAreaTrigger.get()) port->object()->setActive(false);
    if (CameraController* camera = m_cameraController.get()) camera->initialize();

    // The cases are registered before anything can select one; each gets the machine, to move on
    // from itself, and this game, to act on.
    SingleGameStateMachine& machine = *m_stateMachine;
    using eCase = SingleGameStateMachine::eCase;
    machine.addCase(static_cast<int>(eCase::Init), std::make_shared<SingleGameStateMachineInit>(machine, *this));
    machine.addCase(static_cast<int>(eCase::Intro), std::make_shared<SingleGameStateMachineIntro>(machine, *this));
    machine.addCase(static_cast<int>(eCase::Cartoon), std::make_shared<SingleGameStateMachineCartoon>(machine, *this));
    machine.addCase(static_cast<int>(eCase::Idle), std::make_shared<SingleGameStateMachineIdle>(machine, *this));

    createPlayers();

    if (SingleGameParts* bound = parts()) bound->setMap(*this, gameType);

    if (DayController* day = m_daycontroller.get()) {
        day->initialize();
        int dayResId = 0;
        float evaluate = 0.0f;
        // With no row for the current map, the day controller stays as its own initialize() left
        // it.
        if (dayOfMap(gameType, dayResId, evaluate)) {
            day->setDay(dayResId);
            day->setDayEvaluate(evaluate);
        }
    }

    User& user = User::instance();
    if (gameType == eGameType::SingleEventMap)
        AnalyticsManager::logEvent("EventMap", "EntryEventMap", "MapId_" + std::to_string(user.userEventMap().curEventMapId));
    else
        AnalyticsManager::logEvent("EventMap", "EntryMap", "MapId_" + std::to_string(user.userMap().curMapId()));

    // Comes last, so that the Init case finds the players, map and day already set up.
    setStateCase(eCase::Init);
}

// Makes the controller first, because the rig takes its boat, crew and costume from the
// controller's status. The two are joined only at the end, once the rig is initialized.
void SingleGame::createPlayers() {
    if (SingleGameParts* bound = parts()) {
        if (PlayerControllerBase* controller = bound->createController(*this)) {
            m_playerController = controller;
            // Goes through m_playerController, so it has to follow the assignment above.
            setControllerState(static_cast<int>(eSingleControllerState::None));
        }
    }
    Player* rig = createPlayer();
    if (!rig) {
        Corvex::Console::error(Corvex::FormatArg("SingleGame: the boat rig could not be made"));
        // A controller made above stays in place without a rig. m_player remains empty, which the
        // frame callbacks and Dispose() allow for.
        return;
    }
    PlayerInitData init;
    if (const PlayerControllerBase* controller = m_playerController.get()) {
        init.boatId = controller->status().boatId;
        init.crewId = controller->status().crewId;
        init.costumeId = controller->status().costumeId;
    } else {
        // No controller: the equipped boat, crew and costume of the player.
        User& user = User::instance();
        init.boatId = user.userBoat().equipId();
        init.crewId = user.userCrew().equipId();
        init.costumeId = user.userCostume().equipId();
    }
    rig->initialize(init);
    // The tip bubble follows the boat.
    if (UISingleGame* ui = uiSingleGame(); ui && ui->uiTipWordBubble()) {
        if (auto* tracker = ui->uiTipWordBubble()->object()->getComponent<UIWorldPositionTracker>())
            tracker->setTarget(rig->tipWordBubbleDummy());
    }
    // Stored only after initialize(), so player() does not hand out a rig that has no boat, crew
    // or costume yet.
    m_player = rig;
    if (PlayerControllerBase* controller = m_playerController.get()) rig->attachController(controller);
}

Player* SingleGame::createPlayer() { return instantiateRig(); }

Engine::Object* SingleGame::instantiatePlayerController(const std::string& path) { return instantiateAtOrigin(path); }

int SingleGame::controllerState() const {
    const PlayerControllerBase* controller = m_playerController.get();
    return controller ? controller->getCurStateCase() : static_cast<int>(eSingleControllerState::None);
}

// Without a controller the request is dropped, and controllerState() goes on answering None.
void SingleGame::setControllerState(int state) {
    if (PlayerControllerBase* controller = m_playerController.get()) controller->setStateCase(state, {});
}

int SingleGame::resultFishId() const {
    const PlayerControllerBase* controller = m_playerController.get();
    return controller ? controller->fishingResult().fishId : 0;
}

// Needs the cases that initialize() registers, so it is meant to be called from then on.
void SingleGame::setStateCase(SingleGameStateMachine::eCase state, const Corvex::StateArgs& args) {
    m_stateMachine->setCase(static_cast<int>(state), args);
}

// The state machine goes first, so a state change takes effect before the rig and map move in the
// same frame. The back key comes last and therefore judges the state this frame ended in.
void SingleGame::update() {
    m_stateMachine->update();
    if (Player* rig = m_player.get()) rig->frameUpdate();
    if (SingleGameParts* bound = parts()) bound->mapUpdate(*this);
    checkBackKey();
}

// The camera moves before the map's late step, so that step works with this frame's camera
// position.
void SingleGame::lateUpdate() {
    if (CameraController* camera = m_cameraController.get()) camera->frameLateUpdate();
    if (SingleGameParts* bound = parts()) bound->mapLateUpdate(*this);
}

void SingleGame::fixedUpdate() {
    if (Player* rig = m_player.get()) rig->fixedFrameUpdate();
}

// Opens the more-games window, but only if nothing else has a claim on the moment: no loading,
// tutorial, dialog or open window, and the scene in Idle. Each test just returns, so a refused key
// press is lost rather than kept for later.
void SingleGame::checkBackKey() {
    if (!Engine::Input::backKeyReleased()) return;
    // Asks initialized() before instance(), so a loading manager that is not set up is not
    // touched; the dialog test does the same.
    if (GameUILoadingManager::initialized() && GameUILoadingManager::instance()->loadingCount() > 0) return;
    if (FishingFlow::tutorialRunning()) return;
    if (DialogSystem::initialized() && DialogSystem::instance()->isPlaying) return;
    if (GameUIManager::instance()->getLastWindow() != nullptr) return;
    if (getCurStateCase() != static_cast<int>(SingleGameStateMachine::eCase::Idle)) return;
    // Time stops only when a rig exists and the controller is in some state other than Idle, such
    // as Casting. With the controller in Idle, the window opens over a running scene.
    if (m_player.get() && controllerState() != static_cast<int>(eSingleControllerState::Idle)) Engine::Time::setTimeScale(0.0f);
    // The more-games window shows its quit button when opened from here.
    UIGameWindowCreateData createData;
    GameUIManager::instance()->openMoreGameWindow(createData);
}

// Acts on going to the background, not on the return. It opens the pause window only during
// Casting or Reeling, when the player would otherwise come back to a running catch.
void SingleGame::onApplicationPause(bool pause) {
    if (!pause) return;
    if (FishingFlow::tutorialRunning()) return;
    const int state = controllerState();
    if (state != static_cast<int>(eSingleControllerState::Casting) && state != static_cast<int>(eSingleControllerState::Reeling))
        return;
    GameUIManager* windows = GameUIManager::instance();
    // One of these windows is already up, so a second one is not stacked on it and the time scale
    // is left as it is.
    if (windows->isOpenedByPath(kPauseWindow) || windows->isOpenedByPath(kOptionWindow) ||
        windows->isOpenedByPath(kMoreGameWindow))
        return;
    Engine::Time::setTimeScale(0.0f);
    UIGameWindowCreateData createData;
    windows->openPauseWindow(createData);
}

// Asks for an ad on every fifth counted exit: 5, 10, 15 and so on. Exits before the tutorial is
// completed are not counted.
void SingleGame::checkThenShowAdsByExitAquarium() {
    User& user = User::instance();
    if (!user.userTutorial().isCompleted(kAdsTutorial)) return;
    GameManager* manager = GameManager::instance();
    // The count lives in the GameManager, not in this scene's game, so a new SingleGame carries on
    // from it.
    ++manager->aquariumExitCount;
    // The count has gone up even if the ads manager is not ready, so an ad missed at 5 is next due
    // at 10. The callback ignores the result.
    if (manager->aquariumExitCount % 5 == 0 && GameAdsManager::initialized())
        GameAdsManager::instance()->showAds(eAdsSystem::ExitAquarium, [](bool) {});
}

// Advances physics by exactly the frame's time, in whole fixed steps plus one shorter rest. With a
// step of 0.02 and a frame of 0.05 it simulates 0.02, 0.02 and 0.01.
void SingleGame::updatePhysicsInterpolate() {
    // Paused time must not move any bodies, and returning here also leaves the simulation mode
    // unchanged.
    if (Engine::Time::timeScale() <= 0.0f) return;
    // Switches off the engine's own stepping, which would otherwise simulate the same time again.
    Engine::Physics::setAutoSimulation(false);
    const float step = Engine::Time::fixedDeltaTime();
    float remain = Engine::Time::deltaTime();
    while (remain > 0.0f) {
        if (remain >= step) {
            Engine::Physics::simulate(step);
            remain -= step;
        } else {
            // The rest is used up now instead of being carried over, so physics does not lag
            // behind the drawn frame.
            Engine::Physics::simulate(remain);
            break;
        }
    }
}

// Lets go of the rig before the controller attached to it, and runs the base class last. Each
// reference is reset after its Dispose(), so a second call finds nothing left to dispose here.
void SingleGame::Dispose(bool disposing) {
    if (disposing) {
        if (Player* rig = m_player.get()) rig->Dispose();
        m_player.reset();
        if (PlayerControllerBase* controller = m_playerController.get()) controller->Dispose();
        m_playerController.reset();
    }
    FishingGameBase::Dispose(disposing);
}

namespace {
// Lists only the references set on the scene object; the rig, controller and state machine are
// made in code and have no entry.
const Engine::TemplateFields<SingleGame> kTemplateFields =
    Engine::TemplateFields<SingleGame>("SingleGame")
        .base<GameBase>()
        .field("m_daycontroller", &SingleGame::m_daycontroller)
        .field("m_titleCameraDummy", &SingleGame::m_titleCameraDummy)
        .field("m_portAreaTrigger", &SingleGame::m_portAreaTrigger);
}  // namespace
