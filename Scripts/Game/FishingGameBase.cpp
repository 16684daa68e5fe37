/*
 * Reports missing scene references when a fishing mode wakes, and makes the template copies the
 * modes need. Both copy helpers send a successful copy through placeAtOrigin and hand a null
 * straight back, so callers must test the result.
 */
#include "Scripts/Game/FishingGameBase.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Resource/ResourceManager.h"

namespace {
// Overwrites whatever placement the template was saved with, so a copy's starting place does not
// depend on it.
void placeAtOrigin(Engine::Transform* t) {
    t->setPosition({0, 0, 0});
    t->setRotation(Engine::Quaternion{});
    t->setLocalScale({1, 1, 1});
}
}  // namespace

void FishingGameBase::awake() {
    Corvex::Console::check(!m_mapMgr.empty(), "m_mapMgr is null");
    Corvex::Console::check(!m_cameraController.empty(), "m_cameraController is null");
}

Player* FishingGameBase::instantiateRig() {
    Player* rig = ResourceManager::instance()->instantiate<Player>(Player::kResPath);
    if (rig) placeAtOrigin(rig->transform());
    return rig;
}

Engine::Object* FishingGameBase::instantiateAtOrigin(const std::string& path) {
    Engine::Object* copy = ResourceManager::instance()->instantiateObject(path);
    if (copy) placeAtOrigin(copy->transform());
    return copy;
}
