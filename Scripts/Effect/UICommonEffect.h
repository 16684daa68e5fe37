#pragma once
// A self-returning effect on the UI canvas (the tap tutorial's tap mark): placed at a point already in the
// canvas plane.
#include "Scripts/Effect/CommonEffect.h"

class UICommonEffect : public CommonEffect {
public:
    void initialize(Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale) override;
};
