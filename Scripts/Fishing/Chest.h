#pragma once
// A treasure chest floating on a fishing field. A touch of the hook or the boat picks it up: a reward is
// drawn from its contents, the chest joins the player's chest list, and it is hidden until its wall-clock
// respawn work brings it back. With the list full it stays and a floating message says so.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/ContactHandler.h"

class FieldMap;
namespace Engine {
class Transform;
}

class Chest : public Engine::Component, public Engine::ContactHandler {
public:
    static constexpr int kGetSound = 11002;
    static constexpr int kFullSound = 11005;
    static constexpr int kFullTextId = 2014;

    void awake() override;
    // Called by the field map; the map it lives on keys its respawn work.
    void initialize(FieldMap* fieldMap = nullptr);
    void onTriggerEnter(Engine::Collider& other) override;
    void acquire();
    // One contents row of the chest by weight, then a count in [rewardMin, rewardMax). False (and 0, 0)
    // for a chest without contents.
    static bool pickReward(int chestId, int& itemId, int& count);
    void respawn();

    int uid() const { return m_uid; }
    void setUid(int uid) { m_uid = uid; }
    int chestId() const { return m_chestId; }
    Engine::Transform* cachedTransform() const { return transform(); }
    Engine::Transform* root() const { return m_root.get(); }
    Engine::Vector3 defaultPos() const { return m_defaultPos; }

    // Set on the placed chest.
    int m_uid = 0;
    int m_chestId = 0;
    float m_respawnTime = 60.0f;
    Engine::Ref<Engine::Transform> m_root;

private:
    Engine::Vector3 m_defaultPos;
    Engine::Ref<FieldMap> m_fieldMap;
};
