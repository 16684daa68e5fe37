#include "Content/Scenes/GameFlowBindings.h"

#include <cstdlib>
#include <memory>

#include "Content/Scenes/BoundSingleGameParts.h"
#include "Corvex/Pattern/ServiceSlot.h"
#include "Engine/Net/HttpClient.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Coupon/CouponManager.h"
#include "Scripts/Game/GameProcessState.h"
#include "Scripts/UI/UIGameBase.h"
#include "Scripts/Summon/SummonManager.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/IAppTrackerFlow.h"
#include "Scripts/Services/ICouponService.h"
#include "Scripts/Services/IGameWindowFlow.h"
#include "Scripts/Services/ILoadingFlow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"

namespace {
bool loadingScreenUp() {
    return GameUILoadingManager::initialized() && GameUILoadingManager::instance()->loadingCount() > 0;
}

// The scene changes' summon timer and ads.
class GameLoadingFlow final : public ILoadingFlow {
public:
    void pauseSummonTime() override { SummonManager::instance()->pauseSummonTime(); }
    void removeSummon() override { SummonManager::instance()->removeSummon(); }
    void showAds(eAdsSystem placement, std::function<void(bool)> callback) override {
        if (GameAdsManager::initialized()) GameAdsManager::instance()->showAds(placement, std::move(callback));
        else if (callback) callback(false);
    }
};

// The loading screen keeps the back key from the windows.
class LoadingScreenBackKeyHold final : public IBackKeyHold {
public:
    bool holdsBackKey() const override { return loadingScreenUp(); }
};

// The consent scene starts the ads, then the single game.
class GameAppTrackerFlow final : public IAppTrackerFlow {
public:
    bool storedNoAds() const override {
        User& user = User::instance();
        return user.isInitialized() && user.userInfo().isNoAds();
    }
    void initializeAds(bool noAds) override { GameAdsManager::instance()->initialize(noAds); }
    bool isAdsInitialized() const override { return GameAdsManager::instance()->adsInitialized(); }
    void loadSingleGame() override {
        LoadingHelper::loadSceneAsync(eScene::SingleGame,
                                      std::make_shared<SingleGameLoadSceneData>(eSceneFunnel::FirstOpen, eGameType::Single),
                                      {}, true);
    }
};
}  // namespace

void installGameFlowBindings() {
    // A run without the outside world (benches, offline checks): the store page is not asked.
    if (const char* offline = std::getenv("TIDECREST_OFFLINE"); offline && *offline == '1')
        Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);

    // Installed again on each registration (the reset below takes them out).
    static GameLoadingFlow loadingFlow;
    static GameAppTrackerFlow trackerFlow;
    static LoadingScreenBackKeyHold loadingBackKey;
    static ScopedService<ILoadingFlow> loadingInstalled;
    static ScopedService<IAppTrackerFlow> trackerInstalled;
    static ScopedService<IBackKeyHold> backKeyInstalled;
    loadingInstalled.install(&loadingFlow);
    trackerInstalled.install(&trackerFlow);
    backKeyInstalled.install(&loadingBackKey);
    // The coupon window checks and records once-only codes through the coupon manager.
    static ScopedService<ICouponService> couponsInstalled;
    couponsInstalled.install(&CouponManager::instance());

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
        loadingInstalled.uninstall();
        trackerInstalled.uninstall();
        backKeyInstalled.uninstall();
        couponsInstalled.uninstall();
    });
}
