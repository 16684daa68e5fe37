#pragma once
// A mark shown only in debug builds of the settings.
#include "Engine/Core/Component.h"

class UIDebugMark : public Engine::Component {
public:
    void awake() override;
};
