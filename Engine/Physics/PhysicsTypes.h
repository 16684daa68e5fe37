#pragma once
// Small records shared by the physics world and its users.
#include <cstdint>

#include "Engine/Math/Vector3.h"

namespace Engine {

class PhysicsShape;

enum class ForceMode {
    Force,           // mass-scaled, over the step
    Acceleration,    // over the step, mass ignored
    Impulse,         // mass-scaled, at once
    VelocityChange,  // at once, mass ignored
};

enum class eContactEvent { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

struct RaycastHit {
    PhysicsShape* shape = nullptr;  // valid only inside the call that got the hit
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

// Receives the contacts of one shape after each step. `self` and `other` are valid only inside the call.
class PhysicsContactReceiver {
public:
    virtual ~PhysicsContactReceiver() = default;
    virtual void onPhysicsContact(eContactEvent event, PhysicsShape& self, PhysicsShape& other,
                                  Vector3 relativeVelocity) = 0;
};

inline constexpr int kAllLayers = -1;

}  // namespace Engine
