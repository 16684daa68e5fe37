/*
 * Turns requests for a scene change into a loading screen with one scene step in its container.
 * The aquarium, hatchery and map entries first settle the running game (its place, the summon, an
 * event), then fill a record that tells the next scene what to open, and end in loadScene. A map
 * change passes through loadSceneLoadMap, which checks the map's row and may ask the player, and
 * then loadMap, which does neither. The default indicator uses the same manager under another
 * name, so it is started and stopped apart from the scene screen.
 */
#include "Scripts/Loading/LoadingHelper.h"

#include <exception>

#include "Corvex/Debug/Console.h"
#include "Corvex/UI/Loading/LoadingContainer.h"
#include "Scripts/Analytics/AnalyticsManager.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Loading/GameLoadingItemLoadScene.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Loading/UILoadingDefault.h"
#include "Scripts/Loading/UILoadingScene.h"
#include "Scripts/Loading/UILoadingSceneCreateData.h"
#include "Scripts/Msg/WindowMsg.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Services/ILoadingFlow.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Scheduler/eScheduler.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserEventMap.h"
#include "Scripts/User/UserInfo.h"

namespace {
constexpr int kMapChangeQuestion = 2183;
constexpr int kSummonWarning = 2199;
constexpr int kMatchLoadingText = 20024;

// Both scene loads meet here; they differ only in the step passed in. The step is moved into the
// container, so the screen's data owns it from then on.
void startScene(std::shared_ptr<Corvex::LoadingItem> step, const std::string& loadingText, bool allowHide) {
    auto data = std::make_shared<UILoadingSceneCreateData>();
    data->container->add(std::move(step));
    data->desc = loadingText;
    data->allowHide = allowHide;
    GameUILoadingManager::instance()->start<UILoadingScene>(std::string(eLoading::LoadingScene), data);
}

// Without an installed game flow this is false, so the aquarium and hatchery entries do nothing.
bool isSingleGameCurrent() {
    IGameFlow* flow = GameServices::gameFlow();
    return flow && flow->currentSingleGame();
}

eGameType currentGameType() {
    IGameFlow* flow = GameServices::gameFlow();
    return flow ? flow->gameType() : eGameType::None;
}

// The map row's active flag and name; false when the map is unknown.
bool mapRow(eMapType type, int mapId, bool& active, std::string& name) {
    // An exception from the table access is logged and ends in the same false as an unknown id, so
    // callers need just one check. A type outside the three cases also falls through to that
    // false.
    try {
        GameTableManager& tables = GameTableManager::instance();
        switch (type) {
            case eMapType::Normal:
                if (const auto* row = tables.getRow<MapRow>(eTable::Map, mapId)) {
                    active = row->active;
                    name = StringHelper::get(row->mapNameId);
                    return true;
                }
                return false;
            case eMapType::Event:
                if (const auto* row = tables.getRow<EventMapRow>(eTable::EventMap, mapId)) {
                    active = row->active;
                    name = StringHelper::get(row->mapNameId);
                    return true;
                }
                return false;
            case eMapType::PVP:
                if (const auto* row = tables.getRow<PVPMapRow>(eTable::PVPMap, mapId)) {
                    active = row->active;
                    name = StringHelper::get(row->mapNameId);
                    return true;
                }
                return false;
        }
    } catch (const std::exception& e) {
        Corvex::Console::error("LoadingHelper: map tables not loaded: {0}", std::string(e.what()));
    }
    return false;
}
}  // namespace

void LoadingHelper::loadScene(std::string_view sceneName, std::shared_ptr<GameLoadSceneData> record,
                              const std::string& loadingText, bool allowHide) {
    startScene(std::make_shared<GameLoadingItemLoadScene>(std::string(sceneName), std::move(record)), loadingText, allowHide);
}

void LoadingHelper::loadSceneAsync(std::string_view sceneName, std::shared_ptr<GameLoadSceneData> record,
                                   const std::string& loadingText, bool allowHide) {
    startScene(std::make_shared<GameLoadingItemAsyncLoadScene>(std::string(sceneName), std::move(record)), loadingText,
               allowHide);
}

// The flag in the record is what sets this load apart from another load of the same scene.
void LoadingHelper::loadSceneReload() {
    auto record = std::make_shared<LoadDataLoadSceneData>();
    record->isReLoad = true;
    loadScene(eScene::LoadData, record, {}, true);
}

void LoadingHelper::keepSingleGamePlace() {
    if (IGameFlow* flow = GameServices::gameFlow()) flow->keepSingleGamePlace();
}

void LoadingHelper::loadSceneAquarium() {
    if (!isSingleGameCurrent()) return;
    // The place is kept and the summon paused before the loading screen starts, while the single
    // game is still the current one.
    keepSingleGamePlace();
    LoadingFlow::pauseSummonTime();
    auto record = std::make_shared<AquariumLoadSceneData>();
    record->aquariumId = User::instance().userInfo().curAquariumId();
    // Read now, before the switch, so that the next scene knows which game type it was entered
    // from.
    record->prevGameType = currentGameType();
    loadScene(eScene::Aquarium, record, {}, true);
}

void LoadingHelper::loadSceneHatchery() {
    if (!isSingleGameCurrent()) return;
    keepSingleGamePlace();
    LoadingFlow::pauseSummonTime();
    auto record = std::make_shared<HatcheryLoadSceneData>();
    record->prevGameType = currentGameType();
    loadScene(eScene::Hatchery, record, {}, true);
}

// Checks the map, then either goes straight on or builds the question and leaves the rest to the
// yes answer. With noAsk set, the event admission check, the summon removal and the ads are all
// passed over.
void LoadingHelper::loadSceneLoadMap(eMapType mapType, int mapId, bool noAsk, bool useAds) {
    if (mapId <= 0) return;
    bool active = false;
    std::string mapName;
    // active and mapName mean something only when mapRow returns true, so its result is tested
    // first.
    if (!mapRow(mapType, mapId, active, mapName) || !active) return;
    if (noAsk) {
        loadMap(mapType, mapId);
        return;
    }
    // Taken once, when the question is built: the warning the player reads and the removal after a
    // yes then rest on the same value.
    const bool isSummoning =
        GameSchedulerManager::instance()->GetScheduleWorkCount(eScheduler::Summon) > 0;
    std::string question;
    if (isSummoning) question = StringHelper::get(kSummonWarning) + "\n";
    question += StringHelper::get(kMapChangeQuestion, {Engine::FormatArg(mapName)});
    // Captures by value, because the answer can come after this function has returned and its
    // locals are gone.
    auto yes = [mapType, mapId, useAds, isSummoning] {
        UserEventMap& events = User::instance().userEventMap();
        // Checked at the answer, not at the question. With an admission count of 2 and no event
        // running, a yes does nothing; with a count of 1, or with an event already running, it
        // goes on.
        if (mapType == eMapType::Event && events.admissionCount() >= 2 && !events.isEventing()) return;
        // The summon is removed only here, so a refused question or an ad not shown to its end
        // leaves it running.
        auto go = [mapType, mapId, isSummoning] {
            if (isSummoning) LoadingFlow::removeSummon();
            loadMap(mapType, mapId);
        };
        if (!useAds) {
            go();
            return;
        }
        ILoadingFlow* flow = LoadingFlow::current();
        if (!flow) return;
        // go is copied into the callback, since yes may have finished by the time the ad reports
        // back. Only a true result changes the map and logs the reward.
        flow->showAds(eAdsSystem::MoreEventMap, [go](bool shown) {
            if (!shown) return;
            go();
            AnalyticsManager::logEvent("EventAds", "AdsReward", "AdsMoreEventMap");
        });
    };
    MsgYesNoWarningMessageWindow(question, yes, nullptr, nullptr, false, false, 0, 0.0f);
}

// Fills the record by map type and starts the load without checking the id, so a direct caller
// must pass a valid one.
void LoadingHelper::loadMap(eMapType mapType, int mapId) {
    auto record = std::make_shared<LoadMapLoadSceneData>();
    record->mapId = mapId;
    std::string text;
    switch (mapType) {
        case eMapType::PVP:
            record->gameType = eGameType::PVP;
            // A match leaves the single game, so its place is kept first; the other two types do
            // not do this.
            keepSingleGamePlace();
            text = StringHelper::get(kMatchLoadingText);
            break;
        case eMapType::Event: {
            record->gameType = eGameType::SingleEventMap;
            UserEventMap& events = User::instance().userEventMap();
            // An event already running is entered again without being started a second time.
            if (!events.isEventing()) events.startEvent();
            break;
        }
        case eMapType::Normal: record->gameType = eGameType::Single; break;
    }
    loadScene(eScene::LoadMap, record, text, true);
}

void LoadingHelper::startLoadingDefault(bool allowHide) {
    auto data = std::make_shared<Corvex::UILoadingCreateData>();
    // The container gets a plain base step, as there is no scene to load; stopLoadingDefault ends
    // the indicator by name.
    data->container->add(std::make_shared<Corvex::LoadingItem>());
    data->allowHide = allowHide;
    GameUILoadingManager::instance()->start<UILoadingDefault>(std::string(eLoading::LoadingDefault), data);
}

void LoadingHelper::stopLoadingDefault(bool immediate, std::function<void()> doneCallback) {
    GameUILoadingManager::instance()->forceDone(std::string(eLoading::LoadingDefault), immediate, std::move(doneCallback));
}
