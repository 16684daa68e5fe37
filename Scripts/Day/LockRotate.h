#pragma once
// Keeps its object upright whatever its parents do.
#include "Engine/Core/Component.h"

class LockRotate : public Engine::Component {
public:
    void update() override;
};
