#pragma once
// A double click of pointer button 0 raises Press for the target's object.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Corvex::Events::Example {

class EventDispatchInOnGUI : public Engine::Component {
public:
    void update() override;

    Engine::Ref<Engine::Component> target;

private:
    double m_lastClick = -1.0;
};

}  // namespace Corvex::Events::Example
