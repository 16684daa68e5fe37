#pragma once
// The component on a boat model template: where the wake goes when the boat moves right or left.
#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

class BoatModel : public Corvex::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;
    void awake() override;

    Engine::Transform* particleFrontDummy() const { return m_particleFrontDummy.get(); }
    Engine::Transform* particleEndDummy() const { return m_particleEndDummy.get(); }

    // Set on the template.
    Engine::Ref<Engine::Transform> m_particleFrontDummy;
    Engine::Ref<Engine::Transform> m_particleEndDummy;

protected:
    // Destroys the model's scene object.
    void Dispose(bool disposing) override;
};
