#include "Content/Scenes/GameFlowBindings.h"

#include <cstdlib>
#include <memory>

#include "Content/Scenes/BoundSingleGameParts.h"
#include "Corvex/Pattern/ServiceSlot.h"
#include "Engine/Net/HttpClient.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Game/GameProcessState.h"
#include "Scripts/UI/UIGameBase.h"
#include "Scripts/Scenes/LoadDataScene.h"
#include "Scripts/Summon/SummonManager.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Services/GameLoadSceneData.h"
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
    // timer. A measuring run ends at the first idle frame.
    const char* quit = std::getenv("TIDECREST_QUIT_AT_IDLE");
    static std::unique_ptr<BoundSingleGameParts> parts;
    static ScopedService<SingleGameParts> installed;
    installed.uninstall();
    parts = std::make_unique<BoundSingleGameParts>(quit && *quit == '1');
    installed.install(parts.get());

    // The game's reset takes out what this installed and the lists below cannot name.
    static const Engine::SignalConnection reset = gameProcessResetting().connect([] {
        installed.uninstall();
        parts.reset();
        LoadDataScene::setRemoveSummon({});
    });
}
