#pragma once
// An egg or a baby fish of the hatchery: a pooled skeleton playing its looping "animation". Eggs lie still at
// a random spot of the egg area; babies swim a ring of ten random points over the field. A creature whose
// growth timer has finished wears a flashing "grown" effect; entertaining the hatchery shows a short effect
// on every creature. The hatchery field map pops, initialises, updates and disposes them.
#include <optional>
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/Pattern/StateFunction.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Pool/GameBasePool.h"

namespace Engine {
class SkeletonAnimation;
class Transform;
}  // namespace Engine
class FieldMap;
class CreatureGrowthDoneEventArgs;

struct FishCreatureCreateData {
    FieldMap* fieldMap = nullptr;
    // The hatchery's egg area, where an egg lies; an egg needs it.
    std::optional<Engine::Rect> eggFieldArea;
    eCreatureType creatureType = eCreatureType::None;
    int creatureTypeById = 0;  // Creature table row
    int creatureUID = 0;       // uid in the player's hatchery
    std::optional<Engine::Vector3> pos;
};

class FishCreature : public GameBasePool {
public:
    using GameBasePool::Dispose;

    enum class eState : int { None = 0, Patrol = 1 };
    struct eAnimation {
        static constexpr const char* Animation = "animation";
    };
    static constexpr const char* kHeadBone = "head";
    static constexpr int kPatrolPointCount = 10;
    // Draws of one patrol point before the creature keeps the last one drawn (a degenerate area).
    static constexpr int kMaxPatrolDraws = 64;

    void awake() override;

    void initialize(const FishCreatureCreateData& createData);
    // The current state's step; the hatchery field map calls it each frame.
    void frameUpdate();
    void setStateCase(eState state, const Corvex::StateArgs& args = {});
    eState getCurStateCase() const;

    void setActiveGrowthDoneEffect(bool active);
    void showEntertainEffect();
    Engine::Vector3 getHeadPosition() const;

    eCreatureType creatureType() const { return m_creatureType; }
    void setCreatureType(eCreatureType t) { m_creatureType = t; }
    int creatureTypeById() const { return m_creatureTypeById; }
    void setCreatureTypeById(int id) { m_creatureTypeById = id; }
    int creatureUID() const { return m_creatureUID; }
    void setCreatureUID(int uid) { m_creatureUID = uid; }
    Engine::Transform* cachedTransform() const { return transform(); }

    bool hasGrowthDoneEffect() const { return m_growthDoneEffect.get() != nullptr; }
    GameBasePool* growthDoneEffect() const { return m_growthDoneEffect.get(); }
    const std::vector<Engine::Vector3>& patrolPoses() const { return m_patrolPoses; }
    Engine::Vector3 patrolPos() const { return m_patrolPos; }
    int curPatrolPosIndex() const { return m_curPatrolPosIndex; }
    Engine::Vector3 lifeAreaPoint() const { return m_lifeAreaPoint; }

    // Set on the template.
    Engine::Ref<Engine::SkeletonAnimation> m_skeleton;
    Engine::Ref<Engine::Transform> m_root;
    float m_biteDistance = 0.5f;
    float m_patrolSpeed = 0.0f;
    float m_patrolRotSpeed = 0.0f;

protected:
    void Dispose(bool disposing) override;

private:
    void buildPatrolPoints(const FishCreatureCreateData& createData);
    void nextPatrolPoint();
    void updatePatrol();
    void onGrowthDone(CreatureGrowthDoneEventArgs& args);
    void onEntertain(Corvex::Events::BaseEventArgs& args);
    void addHandlers();
    void removeHandlers();

    bool m_headBoneMissing = false;
    Engine::Vector3 m_lifeAreaPoint;
    Engine::Vector3 m_patrolPos;
    int m_curPatrolPosIndex = 0;
    std::vector<Engine::Vector3> m_patrolPoses = std::vector<Engine::Vector3>(kPatrolPointCount);
    Corvex::StateFunction m_stateFunc;
    Engine::Ref<GameBasePool> m_growthDoneEffect;
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;

    eCreatureType m_creatureType = eCreatureType::None;
    int m_creatureTypeById = 0;
    int m_creatureUID = 0;
};
