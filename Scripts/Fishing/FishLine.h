#pragma once
// The fishing line from the rod tip to the hook: a Verlet rope pinned to the rod-tip bone of the crew's
// costume and to the hook, slack or tight, stepped once a frame by its own routine and repaired particle by
// particle when the simulation throws one away.
#include <vector>

#include "Corvex/Verlet/VerletLine.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SkeletonAnimation.h"

namespace Engine {
class SkeletonAnimation;
class Transform;
}

class FishLine : public Corvex::VerletLine {
public:
    static constexpr float kTightStiffness = 500.0f;
    static constexpr float kBrokenDistance = 5000.0f;

    void initialize(Engine::Transform* start, Engine::Transform* end);
    void setLine(Engine::Transform* start, Engine::Transform* end);
    void createVerlet(Engine::Vector3 startPosition, Engine::Vector3 endPosition) override;
    std::vector<Engine::Vector3> makeParticlePositions(Engine::Vector3 startPosition, Engine::Vector3 endPosition) const;
    void excuteLoose();
    void excuteTight();
    void updateStartEnd() override;
    void updateLinePositions() override;
    Engine::Vector3 getEndPrevPosition() const;

    float stiffness() const;
    Engine::Transform* startTransform() const { return m_start.get(); }
    Engine::Transform* endTransform() const { return m_end.get(); }

private:
    using Corvex::VerletLine::initialize;
    static Engine::Routine coUpdate(Engine::Ref<FishLine> self);

    Engine::Ref<Engine::Transform> m_start;
    Engine::Ref<Engine::Transform> m_end;
    Engine::Ref<Engine::SkeletonAnimation> m_skelRenderer;
    std::string m_bone;
    Engine::RoutineHandle m_coUpdate;
};
