/*
 * Takes the single game from scene entry to play, with the work of each case done in its begin.
 * Init reads the load record and goes to Cartoon or Intro on a first open, or to Idle once loading
 * has ended; Cartoon leads to Intro, and Intro to Idle. Waits are left to routines and callbacks
 * that hold an Engine::Ref to the game and test it before use, since the scene may be gone by
 * then. The HUD's main panel is hidden in Init and shown again on the way to Idle.
 */
#include "Scripts/Game/SingleGameStateMachine.h"

#include <exception>
#include <memory>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Pattern/ServiceSlot.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Day/DayController.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/Services/IFishingFlow.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/PortAreaTrigger.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Game/SingleGameParts.h"
#include "Scripts/Game/UISingleGame.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/IFishingPlay.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Scene/UIGameScene.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserMap.h"
#include "Scripts/User/UserUpdateReward.h"

namespace {
using eCase = SingleGameStateMachine::eCase;

// The event is filled by Config and sent in one expression. Callers pass a null target when there
// is no rig, and it travels as an empty Ref.
void raiseCamera(CameraState state, Engine::Transform* target) {
    using namespace Corvex::Events;
    auto* args = EventManager::Allocate<CameraChangeStateEventArgs>();
    EventManagerEx::Invoke(args->Config(state, Engine::Ref<Engine::Transform>(target), {}));
}

void raiseArea(eAreaType area) {
    using namespace Corvex::Events;
    auto* args = EventManager::Allocate<UIAreaTitleShowEventArgs>();
    EventManagerEx::Invoke(args->Config(area));
}

// The initialized test comes first, so instance() is not asked for before the manager exists; no
// manager counts as no loading screen.
bool loadingScreenUp() {
    return GameUILoadingManager::initialized() && GameUILoadingManager::instance()->loadingCount() > 0;
}

// A table that is not loaded throws; that is logged and turned into nullptr, so the intro runs on
// without the map's music and title fish.
const MapRow* currentMapRow() {
    try {
        return GameTableManager::instance().getRow<MapRow>(eTable::Map, User::instance().userMap().curMapId());
    } catch (const std::exception& e) {
        Corvex::Console::error("SingleGame: map table not loaded: {0}", std::string(e.what()));
        return nullptr;
    }
}

// For looping sounds only. The comic's music must not loop, so Cartoon fills its own SoundPlay.
void playSound(int resId, SoundType type) {
    SoundPlay play;
    play.resId = resId;
    play.type = type;
    play.loop = true;
    play.sameCount = 3;
    GameServices::playSound(play);
}
}  // namespace

// Init ---------------------------------------------------------------------------------------------------

void SingleGameStateMachineInit::restorePlace(SingleGame& game) {
    GameManager* manager = GameManager::instance();
    if (Player* rig = game.player()) {
        PlayerHook* hook = rig->playerHook();
        // The trail is off while the rig jumps to its old place, so the jump leaves no streak
        // behind the hook.
        if (hook) hook->setActiveHookTrail(false);
        Engine::Vector3 p = rig->position();
        // Only x is restored; y and z stay as the scene set them.
        p.x = manager->lastPlayerPosX;
        rig->setPosition(p);
        if (hook) hook->setActiveHookTrail(true);
    }
    if (DayController* day = game.dayController()) day->setDayEvaluate(manager->lastDayEvaluate);
    raiseCamera(CameraState::None, game.player() ? game.player()->defaultCameraDummy() : nullptr);
}

void SingleGameStateMachineInit::begin(const Corvex::StateArgs&) {
    Corvex::Console::trace(Corvex::FormatArg("SingleGameState : Init"));
    SingleGame& game = *m_singleGame;
    // Hidden at once, without a fade. Every path out of Init must end in a call that shows the
    // panel again.
    MsgUISetActiveMainPanel(false, false);
    if (IPlayerController* controller = game.getPlayerController()) {
        for (eAbilityType type : {eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::Fish, eAbilityType::Sinker})
            controller->updateEquipItemEffect(type);
    }

    auto record = GameSceneManager::instance()->loadDataAs<SingleGameLoadSceneData>();
    if (!record) Corvex::Console::error(Corvex::FormatArg("SingleGame entered without its load record: taken as a first open"));
    // A missing record is not fatal: it leads to the same path as a first open.
    const eSceneFunnel funnel = record ? record->sceneFunnel : eSceneFunnel::FirstOpen;
    switch (funnel) {
        case eSceneFunnel::FirstOpen:
            // Returns before the panel is shown and before the loading wait: the intro keeps the
            // HUD hidden and onIntroEnd shows it.
            game.setStateCase(User::instance().userInfo().isShowCartoon() ? eCase::Intro : eCase::Cartoon);
            return;
        case eSceneFunnel::LoadMap:
        case eSceneFunnel::Reload: GameManager::instance()->canAddtionalMove = false; break;
        case eSceneFunnel::Aquarium:
        case eSceneFunnel::Hatchery:
            restorePlace(game);
            // Follows restorePlace, so the rig, day and camera are back before the ads check and
            // the timer's resume.
            game.checkThenShowAdsByExitAquarium();
            if (SingleGameParts* parts = ServiceSlot<SingleGameParts>::current()) parts->resumeSummonTime();
            break;
        case eSceneFunnel::PVP: restorePlace(game); break;
    }
    MsgUISetActiveMainPanel(true, true);
    // The funnel goes along as an int, because the routine needs it after the wait to tell a
    // return from PVP.
    game.startRoutine(coWaitLoading(Engine::Ref<SingleGame>(&game), static_cast<int>(funnel)));
}

// Static and given a Ref, so it does not depend on this case object still existing when the wait
// ends.
Engine::Routine SingleGameStateMachineInit::coWaitLoading(Engine::Ref<SingleGame> game, int funnel) {
    while (loadingScreenUp()) co_await Engine::nextFrame();
    // The scene can be left during the wait, so the game is looked up only now.
    SingleGame* g = game.get();
    if (!g) co_return;
    g->setStateCase(eCase::Idle);
    // The lobby is opened after the change to Idle, so closing it leaves the player in a game that
    // is ready.
    if (static_cast<eSceneFunnel>(funnel) == eSceneFunnel::PVP) {
        UIGameWindowCreateData createData;
        GameUIManager::instance()->openPVPLobbyWindow(createData, true);
    }
}

// Cartoon ------------------------------------------------------------------------------------------------

void SingleGameStateMachineCartoon::begin(const Corvex::StateArgs&) {
    Corvex::Console::trace(Corvex::FormatArg("SingleGameState : Cartoon"));
    SingleGame& game = *m_singleGame;
    // The day stands still during the comic; Intro starts it again.
    if (DayController* day = game.dayController()) day->setPause(true);
    SoundPlay play;
    play.resId = static_cast<int>(eResource::BgmCartoon);
    play.type = SoundType::Bgm;
    play.loop = false;
    GameServices::playSound(play);
    // The comic may call back long after begin has returned, so the callback holds a Ref and does
    // nothing once the game is gone.
    Engine::Ref<SingleGame> self(&game);
    auto done = [self] {
        if (SingleGame* g = self.get()) g->setStateCase(eCase::Intro);
    };
    // With no parts installed nobody would call back, so done runs at once and the game moves on
    // to Intro.
    if (SingleGameParts* parts = ServiceSlot<SingleGameParts>::current()) parts->playCartoon(game, done);
    else done();
}

// Intro --------------------------------------------------------------------------------------------------

void SingleGameStateMachineIntro::begin(const Corvex::StateArgs&) {
    Corvex::Console::trace(Corvex::FormatArg("SingleGameState : Intro"));
    SingleGame& game = *m_singleGame;
    playSound(static_cast<int>(eResource::SeSeaWave), SoundType::SE);
    if (const MapRow* row = currentMapRow()) {
        playSound(row->bgmResId, SoundType::Bgm);
        if (auto* fish = ResourceManager::instance()->instantiate<Engine::Transform>(row->titleFishResId)) {
            fish->setPosition({0, 0, 0});
            fish->setRotation(Engine::Quaternion{});
            fish->setLocalScale({1, 1, 1});
        }
    }
    // Also reached without the comic, where the day may not have been paused.
    if (DayController* day = game.dayController()) day->setPause(false);
    UISingleGame* ui = game.uiSingleGame();
    if (ui && ui->uiTitle()) ui->uiTitle()->setActive(true);
    // Blocks the scene UI for the length of the sweep. Only onIntroEnd lifts the block, so each
    // way out of the intro must pass through it.
    if (auto* scene = GameSceneManager::instance()->getCurrentUI<UIGameScene>()) scene->setActiveBlock(true, 0.0f);

    Player* rig = game.player();
    Engine::Transform* marker = rig ? rig->defaultCameraDummy() : nullptr;
    // The sweep ends at the height of the rig's camera marker, so the follow camera takes over
    // without a vertical jump; without a rig it ends at 0.
    const float endY = marker ? marker->position().y : 0.0f;
    CameraController* camera = game.cameraController().get();
    if (camera) camera->setStateCase(CameraState::None, game.titleCameraDummy());
    Engine::Camera* main = camera ? camera->mainCamera() : nullptr;
    // No camera means no sweep and no onComplete, so the intro ends here; otherwise the UI would
    // stay blocked and Idle would not be reached.
    if (!main) {
        Corvex::Console::error(Corvex::FormatArg("SingleGame: no main camera for the intro"));
        onIntroEnd();
        return;
    }
    Engine::Transform* camTransform = main->object()->transform();
    // An older tween on the same transform would compete with the sweep for its position.
    Engine::Tweens::kill(camTransform);
    // Untouched, the intro lasts 0.5 s of delay plus 7 s of sweep, 7.5 s in all. The callback
    // finds the case through the game's machine after testing the Ref, so it holds no bare pointer
    // to this case.
    tween = Engine::Tweens::moveY(camTransform, endY, kSweepTime)
                .setEase(Engine::Ease::InOutQuad)
                .setDelay(kSweepDelay)
                .onComplete([self = Engine::Ref<SingleGame>(&game)] {
                    SingleGame* g = self.get();
                    if (!g) return;
                    if (auto* intro = g->stateMachine().getCase<SingleGameStateMachineIntro>(static_cast<int>(eCase::Intro)))
                        intro->onIntroEnd();
                });
    game.startRoutine(coTap(Engine::Ref<SingleGame>(&game), tween));
}

Engine::Routine SingleGameStateMachineIntro::coTap(Engine::Ref<SingleGame> game, Engine::Tween sweep) {
    // Input is ignored for the first 2.5 s. A press right then finds 2 s of the sweep played and 5
    // s left, which at four times the speed take 1.25 s: the intro ends at about 3.75 s.
    co_await Engine::waitForSeconds(kTapWait);
    // Loops until a press or until the game is gone, even past the sweep's end.
    while (game.get()) {
        if (Engine::Input::getMouseButton(0) || Engine::Input::touchCount() >= 2) {
            // The sweep may already be over when the press comes, hence the test. It is sped up
            // rather than killed, so that onComplete still runs onIntroEnd.
            if (sweep.isActive()) sweep.setTimeScale(kTapSpeedUp);
            UISingleGame* ui = game->uiSingleGame();
            if (ui && ui->uiTitle()) ui->uiTitle()->setActive(false);
            co_return;
        }
        co_await Engine::nextFrame();
    }
}

void SingleGameStateMachineIntro::onIntroEnd() {
    SingleGame& game = *m_singleGame;
    if (auto* scene = GameSceneManager::instance()->getCurrentUI<UIGameScene>()) scene->setActiveBlock(false, 0.0f);
    // Sent as an event, while begin set the camera's state directly.
    raiseCamera(CameraState::Idle, game.player() ? game.player()->defaultCameraDummy() : nullptr);
    MsgUISetActiveMainPanel(true, true);
    game.setStateCase(eCase::Idle);
    Corvex::Console::trace(Corvex::FormatArg("Intro Done"));
}

// Idle ---------------------------------------------------------------------------------------------------

void SingleGameStateMachineIdle::begin(const Corvex::StateArgs&) {
    Corvex::Console::trace(Corvex::FormatArg("SingleGameState : Idle"));
    SingleGame& game = *m_singleGame;
    // The event map has no port, so its port trigger is left alone there.
    if (game.GameBase::gameType() == eGameType::SingleEventMap) {
        raiseArea(eAreaType::EventMap);
    } else {
        if (PortAreaTrigger* port = game.portAreaTrigger()) port->object()->setActive(true);
        raiseArea(eAreaType::Port);
    }
    // Started before the reward check below, so that the check sees a tutorial that has just
    // begun.
    FishingFlow::tutorial(static_cast<int>(eTutorial::First));
    game.setControllerState(static_cast<int>(eSingleControllerState::Idle));
    // The reward window would cover a running tutorial, so it waits for a later entry into Idle.
    if (!FishingFlow::tutorialRunning() && User::instance().userUpdateReward().isRewardToBeReceived())
        GameUIManager::instance()->openUpdateRewardWindow();
    // Told last, when the area title, tutorial and controller state have been dealt with.
    if (SingleGameParts* parts = ServiceSlot<SingleGameParts>::current()) parts->onIdle(game);
}

void SingleGameStateMachineMoveScene::begin(const Corvex::StateArgs&) {
    Corvex::Console::trace(Corvex::FormatArg("SingleGameState : MoveScene"));
}
