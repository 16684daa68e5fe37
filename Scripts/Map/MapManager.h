#pragma once
// The one map manager of a water scene: it builds the field map (the water with its actors) and the
// background map (the parallax scenery) of a fishing map from its table row, runs them in the order the
// game mode asks, shows the markers of the current map quest's fish, and tears the maps down.
#include <vector>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Rect.h"
#include "Scripts/Effect/UIFishMarkerEffect.h"
#include "Scripts/Map/BgMap.h"
#include "Scripts/Fishing/FieldMap.h"

class MapManager : public Corvex::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;
    static constexpr const char* kFishMarkerPool = "UIFishMarkerEffect";

    void initialize() {}
    // A normal map (Map table), an event map (EventMap table) or a PVP map (PVPMap table).
    void setMap(int mapId);
    void setEventMap(int eventMapId);
    void setPVPMap(int pvpMapId);
    // Builds from the two Resource ids (the rows' fishMapResId and bgMapResId).
    void setFishingMap(int fishMapResId, int bgMapResId);
    // The aquarium and hatchery fields, from their fixed templates (no background map).
    void setAquariumMap(int aquariumId);
    void setHatcheryMap();
    void removeAquariumFish(int slotUID);
    void removeHatcheryCreature(int creatureUID);

    template <class T>
    T* getFieldMap() const {
        return dynamic_cast<T*>(m_fieldMap.get());
    }
    FieldMap* fieldMap() const { return m_fieldMap.get(); }
    BgMap* bgMap() const { return m_bgMap.get(); }
    Engine::Rect getFieldArea() const;

    void checkAndShowFishMarkers();
    void clearFishMarkers();
    int fishMarkerCount() const { return static_cast<int>(m_fishMarkers.size()); }

    // Each frame (the field map's fish), and after the frame's camera step (the parallax).
    void frameUpdate();
    void frameLateUpdate();

protected:
    void Dispose(bool disposing) override;

private:
    void disposeMaps();

    Engine::Ref<FieldMap> m_fieldMap;
    Engine::Ref<BgMap> m_bgMap;
    std::vector<Engine::Ref<UIFishMarkerEffect>> m_fishMarkers;
};
