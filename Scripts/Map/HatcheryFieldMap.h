#pragma once
// The hatchery's water: the eggs and babies of the player's hatchery slots, popped from their pools,
// run each frame and handed back when removed or when the map goes.
#include <optional>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Scripts/Fishing/FieldMap.h"
#include "Scripts/User/UserHatchery.h"

class FishCreature;

class HatcheryFieldMap : public FieldMap {
public:
    using FieldMap::Dispose;
    static constexpr const char* kResPath = "Map/HatcheryMap/HatcheryFieldMap";

    // Every hatchery slot of the player, in slot order.
    void setMap();
    // Slots without a creature row are skipped; a creature of an unknown row is skipped with an error line.
    FishCreature* addCreature(const UserHatchery::HatcherySlot& slot, std::optional<Engine::Vector3> pos = std::nullopt);
    void removeCreature(int creatureUID);
    FishCreature* getCreature(int creatureUID) const;
    // The evolve action of a slot: the egg goes, the slot evolves, the baby appears where the egg lay.
    FishCreature* evolveCreature(int creatureUID);

    void frameUpdate() override;

    Engine::Rect eggFieldArea() const { return m_eggFieldArea; }
    // Template form: [x minimum, y minimum, width, height].
    void setEggFieldAreaVector(Engine::Vector4 v) { m_eggFieldArea = {v.x, v.y, v.z, v.w}; }
    void setEggFieldArea(Engine::Rect area) { m_eggFieldArea = area; }
    std::vector<FishCreature*> creatures() const;

protected:
    void Dispose(bool disposing) override;

private:
    Engine::Rect m_eggFieldArea;
    std::vector<Engine::Ref<FishCreature>> m_fishCreatures;
    Engine::Ref<FishCreature> m_touchedFishCreature;
};
