#pragma once
// Shifts a UI element by a set offset on very tall screens (width / height below 0.5). Every call adds the
// offset again.
#include "Corvex/UI/UIPanel.h"
#include "Engine/Math/Vector2.h"

namespace Corvex {

class UIIphoneXAnchoredPositionAdjust : public UIPanel {
public:
    void adjust();

    // Set by the template.
    Engine::Vector2 m_anchoredPositionOffset;
};

}  // namespace Corvex
