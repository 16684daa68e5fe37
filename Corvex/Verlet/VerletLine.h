#pragma once
// A rope of Verlet particles drawn with the line renderer on the same object. The subclass chooses the
// particle positions (createVerlet), moves the two pins and steps the rope when it wants (updateVerlet).
#include <memory>
#include <vector>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Corvex/Verlet/Constraint.h"
#include "Corvex/Verlet/Verlet.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Render/LineRenderer.h"

namespace Corvex {

class VerletLine : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    void awake() override;

    virtual void initialize(Engine::Color color, Engine::Vector3 startPosition, Engine::Vector3 endPosition);
    virtual void initLineRenderer(Engine::Color) {}
    virtual void createVerlet(Engine::Vector3, Engine::Vector3) {}
    // One step: pins moved, solver stepped with the smoothed frame time, line points copied. Not a per-frame
    // hook: the owner calls it from its own loop.
    virtual void updateVerlet();
    virtual void updateStartEnd() {}
    virtual void updateLinePositions();

    void setGravity(Engine::Vector3 gravity) { m_verlet.setGravity(gravity); }
    void setFriction(float friction) { m_verlet.setFriction(friction); }
    void setStiffness(float stiffness) { m_verlet.SetStiffness(stiffness); }

    // The two pins; moving a pin's pos moves that end at the next step. Null before a rope is built.
    PinConstraint* start() const { return m_verletStartConstraint.get(); }
    PinConstraint* end() const { return m_verletEndConstraint.get(); }
    // Takes the constraint out of the solver (a pin removed lets that end hang free).
    void remove(const Constraint* constraint);

    const Verlet& verlet() const { return m_verlet; }
    Engine::LineRenderer* lineRenderer() const { return m_lineRenderer.get(); }

protected:
    // Rebuilds the rope through `positions`: start pin, a distance constraint per neighbouring pair, end pin.
    void createVerlet(float stiffness, Engine::Vector3 gravity, float friction,
                      const std::vector<Engine::Vector3>& positions);
    void Dispose(bool disposing) override;

    Engine::Ref<Engine::LineRenderer> m_lineRenderer;
    Verlet m_verlet;
    std::shared_ptr<PinConstraint> m_verletStartConstraint;
    std::shared_ptr<PinConstraint> m_verletEndConstraint;
};

}  // namespace Corvex
