/*
 * Answers what the hatchery UI asks about the current scene and starts its scene loads. Lookups
 * test for the manager, the scene and the map in turn, so a call made too early gets null or a
 * default. The loads take a record that is filled beforehand and handed over with the scene name.
 */
#include "Scripts/UI/Scene/Hatchery/HatcherySceneSupport.h"

#include <string>

#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Map/HatcheryFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Services/IFieldScene.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"

namespace HatcherySceneSupport {

bool isHatcheryScene() {
    return GameSceneManager::initialized() &&
           GameSceneManager::instance()->isCurrentScene(std::string(eScene::Hatchery));
}

HatcheryFieldMap* fieldMap() {
    if (!isHatcheryScene()) return nullptr;
    IFieldScene* scene = nullptr;
    if (!GameSceneManager::instance()->tryGetCurrentScene(eScene::Hatchery, scene) || !scene) return nullptr;
    MapManager* maps = scene->mapMgr();
    return maps ? maps->getFieldMap<HatcheryFieldMap>() : nullptr;
}

eGameType prevGameType() {
    if (!GameSceneManager::initialized()) return eGameType::Single;
    auto record = GameSceneManager::instance()->loadDataAs<HatcheryLoadSceneData>();
    return record ? record->prevGameType : eGameType::Single;
}

void loadScene(std::string_view sceneName, std::shared_ptr<GameLoadSceneData> record) {
    LoadingHelper::loadScene(sceneName, std::move(record), "", true);
}

void loadAquarium() {
    auto record = std::make_shared<AquariumLoadSceneData>();
    User& user = User::instance();
    // Aquarium 1 stands in while the user data is not initialized.
    record->aquariumId = user.isInitialized() ? user.userInfo().curAquariumId() : 1;
    // Passed on so that the game type the player came from is still known in the aquarium.
    record->prevGameType = prevGameType();
    loadScene(eScene::Aquarium, record);
}

}  // namespace HatcherySceneSupport
