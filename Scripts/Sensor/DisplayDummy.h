#pragma once
// A marker with a size and no behaviour in play (casting points, layout markers).
#include "Engine/Core/Component.h"
#include "Engine/Math/Vector3.h"

class DisplayDummy : public Engine::Component {
public:
    Engine::Vector3 m_size{1.0f, 1.0f, 1.0f};
};
