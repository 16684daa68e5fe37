#pragma once
// Clips the graphics below it to its own graphic's rect; its own graphic is drawn only when asked.
#include "Engine/Core/Component.h"

namespace Engine {

class Mask : public Component {
public:
    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void setShowMaskGraphic(bool v) { m_showMaskGraphic = v; }

private:
    bool m_showMaskGraphic = true;
};

}  // namespace Engine
