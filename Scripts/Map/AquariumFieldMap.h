#pragma once
// The aquarium's water: the fish kept in the player's aquarium swim inside the screen's view; a touch opens a
// fish's info window (through the installed IAquariumTouch), and in decoration mode the decoration fish are
// dragged to new places kept in their aquarium slots. The fish come from their pools and go back to them when
// removed or when the map goes.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Fishing/FieldMap.h"
#include "Scripts/Pool/GameBasePool.h"
#include "Scripts/User/UserAquarium.h"

namespace Engine {
class Camera;
}
class Fish;

class AquariumFieldMap : public FieldMap {
public:
    using FieldMap::Dispose;
    static constexpr const char* kResPath = "Map/AquariumFieldMap/AquariumFieldMap";
    static constexpr const char* kMoveToolPath = "Map/AquariumFieldMap/MoveTool";
    // The aquarium the scene shows: the player's current one is aquarium 1 throughout the game.
    static constexpr int kCurrentAquariumId = 1;

    enum class eMode : int { None = 0, Deco = 1 };

    void initialize() override;
    void initializeScreenWordArea();
    void setMap(int aquariumId);
    Fish* addFish(const UserAquarium::Slot& slot);
    void removeFish(int slotUID);
    void setMode(eMode mode);
    void setActiveFishes(bool active);
    void rePoseDeco(Fish* fish);
    void reviveCoinAni();
    void frameUpdate() override;

    eMode mode() const { return m_mode; }
    Engine::Rect screenWorldArea() const { return m_screenWorldArea; }
    std::vector<Fish*> fishes() const;
    int moveToolCount() const { return static_cast<int>(m_moveTools.size()); }
    Fish* touchedFish() const;

protected:
    void Dispose(bool disposing) override;

private:
    void updateTouchEvent();
    Engine::Vector3 pointerWorld(Engine::Vector2 screen) const;
    void clearMoveTools();

    Engine::Ref<Engine::Camera> m_mainCamera;
    eMode m_mode = eMode::None;
    Engine::Rect m_screenWorldArea;
    std::vector<Engine::Ref<Fish>> m_fishes;
    std::vector<Engine::Ref<GameBasePool>> m_moveTools;
    Engine::Ref<Fish> m_touchedFish;
};
