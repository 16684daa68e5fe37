#include "Content/Scenes/GameFlowBindings.h"

#include <cstdlib>
#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Net/HttpClient.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Game/UIGameBase.h"
#include "Scripts/Fishing/PlayerControllerBase.h"
#include "Scripts/Fishing/PlayerControllerInitData.h"
#include "Scripts/Fishing/SinglePlayerController.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Game/UIGameBase.h"
#include "Scripts/Game/SingleGameParts.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Scenes/LoadDataScene.h"
#include "Scripts/Summon/SummonManager.h"
#include "Scripts/User/UserEventMap.h"
#include "Scripts/User/UserMap.h"
#include "Scripts/User/UserProfile.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Scenes/GameLoadSceneData.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Scene/UIAppTrackerScene.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"

namespace {
bool loadingScreenUp() {
    return GameUILoadingManager::initialized() && GameUILoadingManager::instance()->loadingCount() > 0;
}
}  // namespace

void installGameFlowBindings() {
    // A run without the outside world (benches, offline checks): the store page is not asked.
    if (const char* offline = std::getenv("TIDECREST_OFFLINE"); offline && *offline == '1')
        Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);

    LoadingHelper::Hooks loading;
    loading.showAds = [](eAdsSystem placement, std::function<void(bool)> callback) {
        if (GameAdsManager::initialized()) GameAdsManager::instance()->showAds(placement, std::move(callback));
        else if (callback) callback(false);
    };
    loading.pauseSummonTime = [] { SummonManager::instance()->pauseSummonTime(); };
    loading.removeSummon = [] { SummonManager::instance()->removeSummon(); };
    LoadingHelper::setHooks(std::move(loading));
    LoadDataScene::setRemoveSummon([] { SummonManager::instance()->removeSummon(); });

    GameUIManager::Hooks windows = GameUIManager::hooks();
    windows.isBackKeyBlocked = [] { return loadingScreenUp(); };
    GameUIManager::setHooks(std::move(windows));

    UIAppTrackerScene::Hooks tracker;
    tracker.initializeAds = [](bool noAds) { GameAdsManager::instance()->initialize(noAds); };
    tracker.isAdsInitialized = [] { return GameAdsManager::instance()->adsInitialized(); };
    tracker.storedNoAds = [] {
        User& user = User::instance();
        return user.isInitialized() && user.userInfo().isNoAds();
    };
    tracker.loadSingleGame = [] {
        LoadingHelper::loadSceneAsync(eScene::SingleGame,
                                      std::make_shared<SingleGameLoadSceneData>(eSceneFunnel::FirstOpen, eGameType::Single),
                                      {}, true);
    };
    UIAppTrackerScene::setHooks(std::move(tracker));

    // The fishing controller (updated by the engine as a scene component), the map manager and the summon
    // timer; the tutorials bind here when they come.
    SingleGameParts parts;
    parts.createController = [](SingleGame& game) -> Engine::Component* {
        auto* controller = game.createPlayerController<SinglePlayerController>(SinglePlayerController::kResPath);
        if (!controller) return nullptr;
        PlayerControllerInitData init;
        init.playerType = ePlayer::Own;
        init.userId = User::instance().userProfile().userId;
        init.uiGame = game.GameBase::ui();
        controller->initialize(init);
        return controller;
    };
    auto base = [](const Engine::Component* c) { return dynamic_cast<const PlayerControllerBase*>(c); };
    auto baseMut = [](Engine::Component* c) { return dynamic_cast<PlayerControllerBase*>(c); };
    parts.controllerState = [base](const Engine::Component* c) {
        const PlayerControllerBase* controller = base(c);
        return controller ? controller->getCurStateCase() : 0;
    };
    parts.setControllerState = [baseMut](Engine::Component* c, int state) {
        if (PlayerControllerBase* controller = baseMut(c)) controller->setStateCase(state, {});
    };
    parts.updateEquipItemEffect = [baseMut](Engine::Component* c, eAbilityType type) {
        if (PlayerControllerBase* controller = baseMut(c)) controller->updateEquipItemEffect(type);
    };
    parts.rigData = [base](const Engine::Component* c) {
        PlayerInitData init;
        if (const PlayerControllerBase* controller = base(c)) {
            init.boatId = controller->status().boatId;
            init.crewId = controller->status().crewId;
            init.costumeId = controller->status().costumeId;
        }
        return init;
    };
    parts.resultFishId = [base](const Engine::Component* c) {
        const PlayerControllerBase* controller = base(c);
        return controller ? controller->fishingResult().fishId : 0;
    };
    parts.disposeController = [baseMut](Engine::Component* c) {
        if (PlayerControllerBase* controller = baseMut(c)) controller->Dispose();
    };
    parts.setMap = [](SingleGame& game, eGameType type) {
        MapManager* maps = game.mapMgr().get();
        if (!maps) return;
        maps->initialize();
        User& user = User::instance();
        if (type == eGameType::SingleEventMap) maps->setEventMap(user.userEventMap().curEventMapId);
        else maps->setMap(user.userMap().curMapId());
    };
    parts.mapUpdate = [](SingleGame& game) {
        if (MapManager* maps = game.mapMgr().get()) maps->frameUpdate();
    };
    parts.mapLateUpdate = [](SingleGame& game) {
        if (MapManager* maps = game.mapMgr().get()) maps->frameLateUpdate();
    };
    parts.resumeSummonTime = [] { SummonManager::instance()->resumeSummonTime(); };
    // A measuring run ends at the first idle frame.
    if (const char* quit = std::getenv("TIDECREST_QUIT_AT_IDLE"); quit && *quit == '1')
        parts.onIdle = [](SingleGame&) { Engine::Application::quit(); };
    SingleGameParts::install(std::move(parts));
}
