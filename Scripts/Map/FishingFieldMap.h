#pragma once
// The field map of every fishing scene. Its template already holds the map's fish and chests; building the
// map filters the fish (table and seasonal switches), registers them and the chests by uid, groups the
// summon fish, decides which fish patrol, and sets up a visibility culling over the fish: patrolling fish
// under water are switched off out of view and on again in view. Each frame it runs its active fish.
//
// Respawn works are keyed by the map and the uid (respawnWorkKey) and find the fish or chest of the map
// built now when they complete (the map registers itself as a live field), so a catch made before the map
// was rebuilt still brings its fish back.
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Fishing/FieldMap.h"

namespace Engine {
class CullingGroup;
struct BoundingSphere;
struct CullingGroupEvent;
}  // namespace Engine
class Chest;
class Fish;
class FishTarget;

class FishingFieldMap : public FieldMap {
public:
    using FieldMap::Dispose;
    using FishList = std::vector<std::pair<int, Engine::Ref<Fish>>>;    // insertion (hierarchy) order
    using ChestList = std::vector<std::pair<int, Engine::Ref<Chest>>>;

    void onDestroy() override;

    // The controller every fish reacts to (a scene component implementing FishTarget); when none is set
    // before initialize, the current fishing game's own controller (through the game flow).
    void setFishTarget(Engine::Component* controller) { m_target = Engine::Ref<Engine::Component>(controller); }
    FishTarget* fishTarget() const;

    void initialize() override;
    void frameUpdate() override;

    Fish* getFish(int uid) const override;
    Chest* getChest(int uid) const override;
    Fish* getSummonFish(int summonTableId, int fishTableId) const;
    void setActiveSummon(int summonTableId, bool active, bool immediate);
    void setIgnoreActiveSummon(int ignoreUId, int summonTableId, bool active, bool immediate) override;
    // The summon has run out: its fish fade away with the disappear sound, but when the controller's hook
    // holds one of them, that one stays and the others go without a sound.
    void endSummon(int summonTableId);

    const FishList& fishes() const { return m_fishes; }
    const ChestList& chests() const { return m_chests; }
    const std::map<int, std::vector<Engine::Ref<Fish>>>& summonFishes() const { return m_summonFishes; }
    Engine::CullingGroup* cullingGroup() const { return m_cullingGroup.get(); }
    const std::vector<Engine::Ref<Fish>>& cullFishes() const { return m_cullFishes; }
    const std::vector<Engine::BoundingSphere>* bounds() const { return m_bounds.get(); }

    void initializeFish();
    void initializeChest();
    void initializeCulling();
    // One change of sphere event.index between visible and invisible.
    void cullFish(const Engine::CullingGroupEvent& event);

protected:
    void Dispose(bool disposing) override;

private:
    void disposeCulling();
    bool refusesBait(const Fish& fish) const;

    FishList m_fishes;
    std::unordered_map<int, size_t> m_fishIndex;
    ChestList m_chests;
    std::unordered_map<int, size_t> m_chestIndex;
    std::map<int, std::vector<Engine::Ref<Fish>>> m_summonFishes;
    std::unique_ptr<Engine::CullingGroup> m_cullingGroup;
    std::vector<Engine::Ref<Fish>> m_cullFishes;
    std::shared_ptr<std::vector<Engine::BoundingSphere>> m_bounds;
    Engine::Ref<Engine::Component> m_target;
};
