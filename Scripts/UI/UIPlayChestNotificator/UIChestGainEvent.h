#pragma once
// The fly-in of a picked-up chest: from the chest's place on the water to its icon in the HUD's chest row.
#include <functional>

#include "Corvex/UI/Effect/ItemGainEvent.h"
#include "Engine/Math/Vector3.h"

class UIChestGainEvent : public Corvex::ItemGainEvent {
public:
    static constexpr float kMoveSpeed = 8.0f;

    // None when there is no window manager with a root canvas.
    static UIChestGainEvent* create(Engine::Vector3 startPos, Engine::Vector3 destPos, int itemType, int eventCount,
                                    Engine::Transform* parent, std::function<void()> doneMoveCallback);

    float getCenterPositionAngle() override;
    Corvex::BasePool* createItemObject(int itemType, const std::string& poolName, Engine::Transform* parent) override;
};
