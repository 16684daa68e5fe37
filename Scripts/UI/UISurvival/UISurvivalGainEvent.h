#pragma once
// Stars flying from a caught fish to the survival button.
#include <functional>

#include "Corvex/UI/Effect/ItemGainEvent.h"
#include "Engine/Math/Vector3.h"

class UISurvivalGainEvent : public Corvex::ItemGainEvent {
public:
    // None when there is no window manager with a root canvas (the callback then runs at once).
    static UISurvivalGainEvent* create(Engine::Vector3 startPos, Engine::Vector3 destPos, int stars,
                                       Engine::Transform* parent, std::function<void()> destroyCallback);

    float getCenterPositionAngle() override;
    Corvex::BasePool* createItemObject(int itemType, const std::string& poolName, Engine::Transform* parent) override;
};
