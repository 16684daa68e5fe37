/*
 * Sends each request to a replaceable handler or a game manager: an installed instantiator takes
 * the place of the resource manager, while sounds have no fallback and are dropped without a
 * player.
 */
#include "Scripts/Fishing/FishingAssets.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Scripts/Pool/GameBasePool.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/Table/GameTableManager.h"

namespace {
// A function-local static is built on first use, so a handler can be installed even during static
// initialisation.
FishingAssets::Instantiator& instantiator() {
    static FishingAssets::Instantiator f;
    return f;
}
FishingAssets::SoundPlayer& soundPlayer() {
    static FishingAssets::SoundPlayer f;
    return f;
}
}  // namespace

Engine::Object* FishingAssets::instantiate(const std::string& path, Engine::Object* parent) {
    if (instantiator()) return instantiator()(path, parent);
    return ResourceManager::instance()->instantiateObject(path, parent);
}

Engine::Object* FishingAssets::instantiateResource(int resId, Engine::Object* parent) {
    const std::string path = ResourceManager::resourcePath(resId);
    // An id without a path gives null before any instantiator is called.
    return path.empty() ? nullptr : instantiate(path, parent);
}

Engine::Object* FishingAssets::popEffect(std::string_view poolName) {
    auto* effect = GamePoolManager::instance()->pop<GameBasePool>(std::string(poolName));
    return effect ? effect->object() : nullptr;
}

void FishingAssets::playSound(int soundId) {
    // Calling an empty std::function throws, hence the test.
    if (soundPlayer()) soundPlayer()(soundId);
}

void FishingAssets::setInstantiator(Instantiator f) { instantiator() = std::move(f); }
void FishingAssets::setSoundPlayer(SoundPlayer f) { soundPlayer() = std::move(f); }

void FishingAssets::reset() {
    // Assigning nullptr empties the function, so the tests above fail again.
    instantiator() = nullptr;
    soundPlayer() = nullptr;
}
