#pragma once
// On a canvas with a scaler: tall portrait screens (width / height at most 0.5) follow the width, others
// the height. Decided once, when the component is created.
#include "Engine/Core/Component.h"

class AutoReferenceResolutionMatch : public Engine::Component {
public:
    void awake() override { setMatch(); }
    void setMatch();
};
