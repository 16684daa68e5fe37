#pragma once
// On an orthographic camera: screens narrower than the main canvas's design keep the design width visible
// by growing the camera's size. Decided once, when the component is created.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasScaler.h"

namespace Corvex {

class AutoOrthographicSizeMatch : public Engine::Component {
public:
    void awake() override { setMatch(); }
    void setMatch();

    // Set by the template.
    Engine::Ref<Engine::CanvasScaler> m_mainCanvasScaler;
};

}  // namespace Corvex
