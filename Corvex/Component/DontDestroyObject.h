#pragma once
// Keeps its scene object alive across scene loads.
#include "Engine/Core/Component.h"

namespace Corvex {

class DontDestroyObject : public Engine::Component {
public:
    void awake() override;
};

}  // namespace Corvex
