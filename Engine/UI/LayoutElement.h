#pragma once
// Overrides the sizes a layout group reads for one object, or takes it out of the layout.
#include "Engine/Core/Component.h"
#include "Engine/UI/LayoutInterfaces.h"

namespace Engine {

class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout() const { return m_ignoreLayout; }
    void setIgnoreLayout(bool v);
    float minWidth() const override { return m_minWidth; }
    void setMinWidth(float v);
    float preferredWidth() const override { return m_preferredWidth; }
    void setPreferredWidth(float v);
    float flexibleWidth() const override { return m_flexibleWidth; }
    void setFlexibleWidth(float v);
    float minHeight() const override { return m_minHeight; }
    void setMinHeight(float v);
    float preferredHeight() const override { return m_preferredHeight; }
    void setPreferredHeight(float v);
    float flexibleHeight() const override { return m_flexibleHeight; }
    void setFlexibleHeight(float v);
    int layoutPriority() const override { return m_priority; }
    void setLayoutPriority(int v);

    void onEnable() override;
    void onDisable() override;

private:
    void dirty();
    bool m_ignoreLayout = false;
    float m_minWidth = -1.0f, m_preferredWidth = -1.0f, m_flexibleWidth = -1.0f;
    float m_minHeight = -1.0f, m_preferredHeight = -1.0f, m_flexibleHeight = -1.0f;
    int m_priority = 1;
};

}  // namespace Engine
