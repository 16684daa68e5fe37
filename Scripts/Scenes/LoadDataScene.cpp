/*
 * Replaces the player's data while no game scene is running, then moves on to the single game. The
 * schedulers are disposed first, the user is filled from the source the record names, and the game
 * scheduler starts again on the new data. The sources are tried in order, local reload, restore,
 * then cloud bytes, and the first that applies is the only one used. A coroutine makes the final
 * scene change once the loading count is zero.
 */
#include "Scripts/Scenes/LoadDataScene.h"

#include <memory>

#include "Corvex/Debug/Console.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/GameRankingManager.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Services/ILoadingFlow.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Scheduler/HatcheryScheduleManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"

namespace {
// Passes the no-ads state of the player just read to the ads manager, so it must follow
// deserialize(). Without that state, or before the manager exists, nothing changes.
void applyNoAds() {
    User& user = User::instance();
    if (user.userInfo().isNoAds() && GameAdsManager::initialized()) GameAdsManager::instance()->noAds();
}
}  // namespace

void LoadDataScene::initialize() {
    GameScene::initialize();
    // Disposed before the user is touched, so the old player's works do not run against
    // half-replaced data.
    GameSchedulerManager::instance()->Dispose();
    HatcheryScheduleManager::instance()->Dispose();
    LoadingFlow::removeSummon();
    User& user = User::instance();
    if (!user.isInitialized()) user.initialize();
    user.userInfo().setCurAquariumId(1);
    GameManager::instance()->lastDayEvaluate = 0.0f;

    auto record = GameSceneManager::instance()->loadDataAs<LoadDataLoadSceneData>();
    if (!record) {
        Corvex::Console::error(Corvex::FormatArg("LoadData entered without its record: nothing reloaded"));
    } else if (record->isReLoad) {
        UserDataSerializer serializer;
        serializer.readAllData();
        user.deserialize(serializer, false);
        applyNoAds();
    } else if (record->isRestore) {
        UserDataSerializer serializer;
        serializer.readAllData();
        // The local data is read first and the restore text is set after it; with an empty text,
        // the local data alone is deserialised.
        if (!record->restoreJsonData.empty()) serializer.setRestoreData(record->restoreJsonData);
        user.deserialize(serializer, true);
        applyNoAds();
    } else if (!record->data.empty()) {
        UserDataSerializer serializer;
        // The local data is not read in this case: the record's bytes are all the serializer is
        // given.
        serializer.setParseCloudData(std::vector<uint8_t>(record->data.begin(), record->data.end()));
        user.deserialize(serializer, true);
        // The restored player's season fields come from the ranking again, not from the record.
        GameRankingManager::instance()->reset();
        applyNoAds();
    }
    // The scheduler's frame loop again for the reloaded player's works.
    GameSchedulerManager::instance()->Initialize();
    startRoutine(coWaitLoading(Engine::Ref<LoadDataScene>(this)));
}

Engine::Routine LoadDataScene::coWaitLoading(Engine::Ref<LoadDataScene>) {
    while (GameUILoadingManager::instance()->loadingCount() > 0) co_await Engine::nextFrame();
    auto next = std::make_shared<SingleGameLoadSceneData>(eSceneFunnel::Reload, eGameType::Single);
    LoadingHelper::loadScene(eScene::SingleGame, next, {}, true);
}
