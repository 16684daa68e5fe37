#include "Scripts/Fishing/FishingAssets.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Scripts/Effect/EffectPools.h"
#include "Scripts/Table/GameTableManager.h"

namespace {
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
    auto tmpl = Engine::Resources::loadTemplate(path);
    if (!tmpl) {
        Corvex::Console::error("Failed instantiate, {0} is not found", path);
        return nullptr;
    }
    return Engine::instantiate(*tmpl, parent);
}

Engine::Object* FishingAssets::instantiateResource(int resId, Engine::Object* parent) {
    const std::string path = GameTableManager::instance().getResourceFullPath(resId);
    if (path.empty()) {
        Corvex::Console::error("Failed instantiate, resource id {0} is not found", resId);
        return nullptr;
    }
    return instantiate(path, parent);
}

Engine::Object* FishingAssets::popEffect(std::string_view poolName) {
    return EffectPools::pop(poolName);
}

void FishingAssets::playSound(int soundId) {
    if (soundPlayer()) soundPlayer()(soundId);
}

void FishingAssets::setInstantiator(Instantiator f) { instantiator() = std::move(f); }
void FishingAssets::setSoundPlayer(SoundPlayer f) { soundPlayer() = std::move(f); }

void FishingAssets::reset() {
    instantiator() = nullptr;
    soundPlayer() = nullptr;
}
