#pragma once
// Components that want to hear their object's contacts derive from this as well as from Component.
#include "Engine/Math/Vector3.h"

namespace Engine {

class Collider;
class Object;
class Rigidbody;

// Valid only inside the call.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other side's body, or none
    Object* object = nullptr;        // the other collider's object
    Vector3 relativeVelocity;
};

class ContactHandler {
public:
    virtual ~ContactHandler() = default;
    virtual void onTriggerEnter(Collider& other) { (void)other; }
    virtual void onTriggerStay(Collider& other) { (void)other; }
    virtual void onTriggerExit(Collider& other) { (void)other; }
    virtual void onCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void onCollisionStay(const Collision& collision) { (void)collision; }
    virtual void onCollisionExit(const Collision& collision) { (void)collision; }
};

}  // namespace Engine
