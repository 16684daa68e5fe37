#pragma once
// Makes a graphic pulse its transparency forever: down to 0 and back to 1, each half taking the set time.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Graphic.h"

namespace Corvex {

class UIPingPongAlpha : public Engine::Component {
public:
    void start() override;

    // Set by the template.
    float m_pingPongTime = 1.0f;
    Engine::Ref<Engine::Graphic> m_graphic;
};

}  // namespace Corvex
