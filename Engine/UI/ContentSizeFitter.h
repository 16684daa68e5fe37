#pragma once
// Sizes its own rect to what its content wants (a text's or a layout group's minimum or preferred size).
#include "Engine/Core/Component.h"
#include "Engine/UI/LayoutInterfaces.h"

namespace Engine {

class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return m_fit[0]; }
    void setHorizontalFit(FitMode m);
    FitMode verticalFit() const { return m_fit[1]; }
    void setVerticalFit(FitMode m);

    void setLayoutHorizontal() override { fit(0); }
    void setLayoutVertical() override { fit(1); }

    void onEnable() override;
    void onDisable() override;

private:
    void fit(int axis);
    void dirty();
    FitMode m_fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine
