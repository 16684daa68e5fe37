#pragma once
// Shakes its own object with the shake settings its template carries.
#include "Corvex/Effect/ObjectShaker.h"
#include "Engine/Core/Component.h"

namespace Corvex {

class UIShaker : public Engine::Component {
public:
    void awake() override;

    void run();
    void stop() { m_shaker.stop(); }
    const ObjectShaker& shaker() const { return m_shaker; }

    // Set by the template.
    ObjectShaker::Data m_data;

private:
    ObjectShaker m_shaker;
};

}  // namespace Corvex
