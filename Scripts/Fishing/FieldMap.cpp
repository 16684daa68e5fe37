/*
 * Keeps a shared list of the field maps that registered themselves, so that work begun on one map
 * can find a fish or chest by map key and uid after the map was rebuilt. The list holds Refs, and
 * entries whose map is gone are swept out on lookup and on unregistering. The rest draws random
 * points of the water area and destroys the scene object on disposal.
 */
#include "Scripts/Fishing/FieldMap.h"

#include <algorithm>
#include <vector>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemRandom.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/TemplateType.h"

namespace {

std::vector<Engine::Ref<FieldMap>>& liveMaps() {
    static std::vector<Engine::Ref<FieldMap>> maps;
    return maps;
}

// The newest live map built from the key.
FieldMap* liveMap(int mapKey) {
    auto& maps = liveMaps();
    std::erase_if(maps, [](const Engine::Ref<FieldMap>& m) { return m.get() == nullptr; });
    // Searched from the back because registerLive appends: when an old map and its rebuilt copy
    // share a key, the later one wins.
    for (auto it = maps.rbegin(); it != maps.rend(); ++it) {
        FieldMap* m = it->get();
        if (m && m->mapKey() == mapKey && !m->object()->isDestroying()) return m;
    }
    return nullptr;
}

}  // namespace

int FieldMap::respawnWorkKey(int mapKey, int uid) {
    // With kMaxUid 9999 this is 2147483647 / 10000 - 1 = 214747, so the largest key, 214747 *
    // 10000 + 9999 = 2147479999, still fits an int. Map 12 with uid 34 gives 120034.
    constexpr int kMaxKey = 0x7fffffff / (kMaxUid + 1) - 1;
    if (mapKey <= 0) return uid;
    if (mapKey > kMaxKey || uid < 0 || uid > kMaxUid) {
        Corvex::Console::error("Respawn key of map {0} uid {1} is out of range; the uid alone is used", mapKey, uid);
        return uid;
    }
    return mapKey * (kMaxUid + 1) + uid;
}

Fish* FieldMap::findLiveFish(int mapKey, int uid) {
    FieldMap* map = mapKey > 0 ? liveMap(mapKey) : nullptr;
    return map ? map->getFish(uid) : nullptr;
}

Chest* FieldMap::findLiveChest(int mapKey, int uid) {
    FieldMap* map = mapKey > 0 ? liveMap(mapKey) : nullptr;
    return map ? map->getChest(uid) : nullptr;
}

void FieldMap::registerLive() {
    auto& maps = liveMaps();
    if (std::none_of(maps.begin(), maps.end(), [this](const Engine::Ref<FieldMap>& m) { return m.get() == this; }))
        maps.emplace_back(this);
}

void FieldMap::unregisterLive() {
    std::erase_if(liveMaps(), [this](const Engine::Ref<FieldMap>& m) { return m.get() == this || !m.get(); });
}

Engine::Vector3 FieldMap::getRandPosition() const {
    const float dx = m_fieldArea.width > 0.0f ? Corvex::SystemRandom::range(0.0f, m_fieldArea.width) : 0.0f;
    const float dy = m_fieldArea.height > 0.0f ? Corvex::SystemRandom::range(0.0f, m_fieldArea.height) : 0.0f;
    return {m_fieldArea.x + dx, m_fieldArea.y + dy, 0.0f};
}

void FieldMap::Dispose(bool disposing) {
    if (disposing) {
        if (Engine::Object* o = object(); o && !o->isDestroying()) Engine::Object::destroy(o);
    }
    DisposableBehaviour::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<FieldMap> kFieldMapFields =
    Engine::TemplateFields<FieldMap>::abstractBase("FieldMap").field("m_fieldArea", &FieldMap::setFieldAreaVector);
}  // namespace
