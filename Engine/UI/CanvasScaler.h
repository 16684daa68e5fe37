#pragma once
// Sets its canvas's scale factor from the screen size: a constant factor, or a reference resolution matched
// by width, height or a blend of both (in log space).
#include "Engine/Core/Component.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return m_mode; }
    void setUiScaleMode(ScaleMode m) { m_mode = m; }
    float scaleFactor() const { return m_scaleFactor; }
    void setScaleFactor(float v);
    Vector2 referenceResolution() const { return m_referenceResolution; }
    void setReferenceResolution(Vector2 v);
    ScreenMatchMode screenMatchMode() const { return m_matchMode; }
    void setScreenMatchMode(ScreenMatchMode m) { m_matchMode = m; }
    // 0 matches width, 1 matches height.
    float matchWidthOrHeight() const { return m_match; }
    void setMatchWidthOrHeight(float v);
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void setReferencePixelsPerUnit(float v);

    // The factor for a screen size.
    float computeScaleFactor(Vector2 screenSize) const;
    // Applies the factor to the canvas on this object.
    void apply();

    void onEnable() override;
    void onDisable() override;

private:
    ScaleMode m_mode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1.0f;
    Vector2 m_referenceResolution{800.0f, 600.0f};
    ScreenMatchMode m_matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_match = 0.0f;
    float m_referencePixelsPerUnit = 100.0f;
};

}  // namespace Engine
