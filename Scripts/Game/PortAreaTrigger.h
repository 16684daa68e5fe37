#pragma once
// The port of the normal map: the area title says "port" when the boat enters it and "sea" when it leaves.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Physics/ContactHandler.h"

namespace Engine {
class BoxCollider;
}

class PortAreaTrigger : public Engine::Component, public Engine::ContactHandler {
public:
    static constexpr const char* kBoatTag = "Boat";

    void awake() override;
    void onTriggerEnter(Engine::Collider& other) override;
    void onTriggerExit(Engine::Collider& other) override;

    // The collider's world bounds (empty without one).
    Engine::Bounds bounds() const;

    Engine::Ref<Engine::BoxCollider> m_boxCollider;
};
