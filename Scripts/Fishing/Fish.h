#pragma once
// One fish on the screen: a skeleton with a "head" bone playing its looping "animation", and a small state
// machine. On a field it patrols a ring of ten random points round its home, notices the hook, follows it
// and decides the catch when its head reaches the bait (decideBite); after a chase it swims back to its
// round; after a catch it is hidden and comes back on a wall-clock work. The field map calls update() for
// active fish only.
#include <string>
#include <string_view>
#include <vector>

#include "Corvex/Pattern/StateFunction.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Fishing/FishCreateData.h"
#include "Scripts/Fishing/HookedFish.h"
#include "Scripts/Fishing/eFishingResult.h"
#include "Scripts/Services/IFishingPlay.h"
#include "Scripts/Pool/GameBasePool.h"

namespace Engine {
class BoxCollider;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}  // namespace Engine
class FieldMap;
class FishTarget;

class Fish : public GameBasePool, public HookedFish, public IFieldFish {
public:
    using GameBasePool::Dispose;

    using eCreateType = eFishCreateType;
    enum class eState : int { None = 0, Patrol = 1, Follow = 2, Bite = 3, Return = 4, ForceReturn = 5 };
    enum class ePatrolType : int { None = 0, Path = 1, Random = 2 };
    struct eAnimation {
        static constexpr const char* Animation = "animation";
    };
    static constexpr const char* kHeadBone = "head";
    static constexpr int kPatrolPointCount = 10;
    // Draws of one patrol point before the fish gives up and keeps its current point.
    static constexpr int kMaxPatrolDraws = 64;

    // The bite rule: the grade test, then the power test. A summon fish biting while its summon does not
    // run is the caller's case (it gets no result).
    static eFishingResult decideBite(eSizeType baitSize, float rodPower, eSizeType fishSize, float fishPower);

    void awake() override;

    void initialize(const FishCreateData& createData);
    // The current state's step; the field map calls it each frame for active fish.
    void frameUpdate();
    void setStateCase(eState state, const Corvex::StateArgs& args = {});
    eState getCurStateCase() const;

    void reset() override;
    void respawn();
    void reserveRespawn() override;
    void setActiveSummon(bool active, bool immediate);
    void updateShadow();
    Engine::Vector3 getHeadPosition() const;
    Engine::Rect getBounds() const;
    // The skeleton's alpha (times the alpha its template gave it) and that of the pictures over it.
    void setAlpha(float alpha);
    float alpha() const { return m_alpha; }
    bool canFollow() const;

    // IFieldFish / HookedFish
    int uid() const override { return m_uid; }
    Engine::Object* object() override { return Component::object(); }
    Engine::Transform* fishTransform() const override { return transform(); }
    Engine::Vector3 headPosition() const override { return getHeadPosition(); }

    int summonTableId() const { return m_summonTableId; }
    void setSummonTableId(int id) { m_summonTableId = id; }
    int slotUID() const { return m_slotUID; }
    int tableId() const { return m_tableId; }
    eSizeType sizeType() const { return m_eSizeType; }
    eFishType fishType() const { return m_eFishType; }
    eCreateType createType() const { return m_eCreateType; }
    Engine::Transform* cachedTransform() const { return transform(); }
    Engine::Transform* skeletonTransform() const;
    bool isSummonFish() const { return m_summonTableId > 0; }
    FishTarget* target() const;
    float power() const { return m_power; }
    int curPatrolPosIndex() const { return m_curPatrolPosIndex; }
    const std::vector<Engine::Vector3>& patrolPoses() const { return m_patrolPoses; }
    Engine::Vector3 patrolPos() const { return m_patrolPos; }
    Engine::Vector3 lastPatrolPos() const { return m_lastPatrolPos; }
    Engine::Vector3 lifeAreaPoint() const { return m_lifeAreaPoint; }
    FieldMap* fieldMap() const;
    // The map and uid a respawn work is keyed by (0 outside a field map).
    int respawnMapKey() const;

    // Set on the template or on the placed fish.
    int m_tableId = 0;
    int m_summonTableId = 0;
    int m_uid = 0;
    int m_slotUID = 0;
    Engine::Ref<Engine::SkeletonAnimation> m_skeleton;
    Engine::Ref<Engine::Transform> m_root;
    Engine::Ref<Engine::SpriteRenderer> m_shadow;
    ePatrolType m_patrolType = ePatrolType::Random;
    float m_lifeAreaDisX = 5.0f;
    float m_lifeAreaDisY = 5.0f;
    float m_searchDistance = 3.0f;
    float m_biteDistance = 0.5f;
    float m_mass = 1.0f;
    float m_followSpeed = 0.0f;
    float m_followRotSpeed = 0.0f;
    float m_patrolSpeed = 0.0f;
    float m_patrolRotSpeed = 0.0f;
    float m_patrolDelay = 0.0f;
    float m_respawnTime = 60.0f;
    float m_aquariumPatrolSpeed = 0.0f;
    float m_aquariumPatrolRotSpeed = 0.0f;
    float m_power = 0.0f;

protected:
    void Dispose(bool disposing) override;

private:
    void registerStates();
    void buildPatrolPoints(const FishCreateData& createData);
    Engine::Vector3 randomPatrolPoint(Engine::Vector3 from, float w, float h) const;
    void nextPatrolPoint();
    void moveTo(Engine::Vector3 target, float speed, float rotSpeed);
    bool baitIsRefused() const;
    void showHeadEffect(std::string_view poolName);
    void attachBoxCollider();
    void computeReturnPoint();

    void updatePatrol();
    void beginFollow();
    void updateFollow();
    void beginBite();
    void updateReturn();
    void updateForceReturn();

    static Engine::Routine coFade(Engine::Ref<Fish> self, float from, float to, bool resetAfter);

    Corvex::StateFunction m_stateFunc;
    eSizeType m_eSizeType = eSizeType::None;
    eCreateType m_eCreateType = eCreateType::None;
    eFishType m_eFishType = eFishType::None;
    Engine::Ref<Engine::Transform> m_defaultParent;
    Engine::Ref<Engine::BoxCollider> m_boxCollider;
    Engine::Ref<Engine::Component> m_target;
    Engine::Ref<FieldMap> m_fieldMap;
    Engine::Vector3 m_lifeAreaPoint;
    Engine::Vector3 m_lastPatrolPos;
    Engine::Vector3 m_patrolPos;
    std::vector<Engine::Vector3> m_patrolPoses;
    int m_curPatrolPosIndex = 0;
    bool m_isShowQuestionEffect = false;
    bool m_headBoneMissing = false;
    float m_skeletonBaseAlpha = 1.0f;
    float m_alpha = 1.0f;
    Engine::RoutineHandle m_coFade;
};
