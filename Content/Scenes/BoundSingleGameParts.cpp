/*
 * Links the single game's hooks to the player controller, the map manager and the user's data. The
 * map hooks fetch the manager from the game on each call and do nothing when there is none.
 */
#include "Content/Scenes/BoundSingleGameParts.h"

#include "Engine/Core/Application.h"
#include "Scripts/Fishing/PlayerControllerInitData.h"
#include "Scripts/Fishing/SinglePlayerController.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Game/UIFishingGameBase.h"
#include "Scripts/UI/UIGameBase.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Summon/SummonManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserEventMap.h"
#include "Scripts/User/UserMap.h"
#include "Scripts/User/UserProfile.h"

PlayerControllerBase* BoundSingleGameParts::createController(SingleGame& game) {
    auto* controller = game.createPlayerController<SinglePlayerController>(SinglePlayerController::kResPath);
    if (!controller) return nullptr;
    PlayerControllerInitData init;
    init.playerType = ePlayer::Own;
    init.userId = User::instance().userProfile().userId;
    // The cast gives null when the game's UI is not an IFishingHud, so the controller may be
    // initialized without a HUD.
    init.uiGame = dynamic_cast<IFishingHud*>(game.GameBase::ui());
    controller->initialize(init);
    return controller;
}

void BoundSingleGameParts::setMap(SingleGame& game, eGameType gameType) {
    MapManager* maps = game.mapMgr().get();
    if (!maps) return;
    // The manager is initialized before a map is chosen. Only SingleEventMap reads the event map's
    // id; every other game type uses the user's current map.
    maps->initialize();
    User& user = User::instance();
    if (gameType == eGameType::SingleEventMap) maps->setEventMap(user.userEventMap().curEventMapId);
    else maps->setMap(user.userMap().curMapId());
}

void BoundSingleGameParts::mapUpdate(SingleGame& game) {
    if (MapManager* maps = game.mapMgr().get()) maps->frameUpdate();
}

void BoundSingleGameParts::mapLateUpdate(SingleGame& game) {
    if (MapManager* maps = game.mapMgr().get()) maps->frameLateUpdate();
}

void BoundSingleGameParts::resumeSummonTime() { SummonManager::instance()->resumeSummonTime(); }

void BoundSingleGameParts::playCartoon(SingleGame&, std::function<void()> onDone) {
    // Runs the callback before returning, so the caller must be ready for its continuation to
    // happen inside this call.
    if (onDone) onDone();
}

void BoundSingleGameParts::onIdle(SingleGame&) {
    if (m_quitAtIdle) Engine::Application::quit();
}
