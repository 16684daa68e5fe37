/*
 * Applies a map change to the player's data while passing between two game scenes. initialize()
 * writes the new map for the record's game type and starts its music, then a coroutine waits until
 * the loading count is zero. enter() finally picks the next scene from the same record, which the
 * scene manager still holds.
 */
#include "Scripts/Scenes/LoadMapScene.h"

#include <exception>
#include <memory>

#include "Corvex/Debug/Console.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserEventMap.h"
#include "Scripts/User/UserMap.h"

namespace {
// One lookup for the three map tables; the row type R must have a bgmResId. A result of 0 means no
// music, whether the row is missing or the lookup threw.
template <class R>
int bgmOf(eTable table, int id) {
    // An exception stops here, so a bad map id costs the music but not the scene change.
    try {
        const R* row = GameTableManager::instance().getRow<R>(table, id);
        return row ? row->bgmResId : 0;
    } catch (const std::exception& e) {
        Corvex::Console::error("LoadMapScene: map row {0}: {1}", id, e.what());
        return 0;
    }
}
}  // namespace

void LoadMapScene::initialize() {
    GameScene::initialize();
    auto record = GameSceneManager::instance()->loadDataAs<LoadMapLoadSceneData>();
    if (!record) {
        Corvex::Console::error("LoadMapScene: no map-change record");
        return;
    }
    User& user = User::instance();
    int bgm = 0;
    switch (record->gameType) {
        case eGameType::PVP:
            // Zero clears the event map, so one visited earlier does not stay current during the
            // match. The player's single map and last position are left alone for the return.
            user.userEventMap().curEventMapId = 0;
            bgm = bgmOf<PVPMapRow>(eTable::PVPMap, record->mapId);
            break;
        case eGameType::SingleEventMap:
            // The last x position belongs to the map being left, so it is not carried into the new
            // one.
            GameManager::instance()->lastPlayerPosX = 0.0f;
            user.userEventMap().curEventMapId = record->mapId;
            bgm = bgmOf<EventMapRow>(eTable::EventMap, record->mapId);
            break;
        case eGameType::Single:
            GameManager::instance()->lastPlayerPosX = 0.0f;
            user.userEventMap().curEventMapId = 0;
            user.userMap().setCurMapId(record->mapId);
            bgm = bgmOf<MapRow>(eTable::Map, record->mapId);
            break;
        default:
            // Another game type changes no map and leaves bgm at 0, but the coroutine still
            // starts.
            break;
    }
    if (bgm > 0) GameServices::playSound({bgm, SoundType::Bgm, 2.0f, 0.0f, true, 3});
    startRoutine(coEnterWhenLoaded(Engine::Ref<LoadMapScene>(this)));
}

Engine::Routine LoadMapScene::coEnterWhenLoaded(Engine::Ref<LoadMapScene> self) {
    // With no loading manager there is nothing to wait for, and the scene is entered at once.
    while (GameUILoadingManager::initialized() && GameUILoadingManager::instance()->loadingCount() > 0)
        co_await Engine::nextFrame();
    // The scene may have gone during the wait, so the Ref is resolved only now.
    if (LoadMapScene* scene = self.get()) scene->enter();
}

void LoadMapScene::enter() {
    auto record = GameSceneManager::instance()->loadDataAs<LoadMapLoadSceneData>();
    if (!record) return;
    if (record->gameType == eGameType::PVP) {
        auto next = std::make_shared<PVPGameLoadSceneData>();
        next->mapId = record->mapId;
        LoadingHelper::loadScene("PVPGame", next, "", true);
        return;
    }
    // No map id is passed on here, since initialize() has already stored it in the user's data;
    // the match above gets its id through the record.
    auto next = std::make_shared<SingleGameLoadSceneData>();
    next->sceneFunnel = eSceneFunnel::LoadMap;
    next->gameType = record->gameType;
    LoadingHelper::loadScene("SingleGame", next, "", true);
}
