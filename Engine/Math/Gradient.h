/*
 * Holds separate colour and alpha key lists with a mode that selects blending or stepping between
 * them. Both lists are replaced together by setKeys, while the mode can change on its own and
 * takes effect at the next evaluate.
 */
#pragma once
// Colour and alpha keys over 0..1.
#include <vector>

#include "Engine/Math/Color.h"

namespace Engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

class Gradient {
public:
    enum class eMode { Blend, Fixed };

    Gradient() = default;
    void setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    // Keys come back in time order, not the order passed in; setKeys invalidates references to the
    // elements.
    const std::vector<GradientColorKey>& colorKeys() const { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_alphaKeys; }
    eMode mode() const { return m_mode; }
    void setMode(eMode mode) { m_mode = mode; }

    // No keys: opaque white.
    Color evaluate(float time) const;

private:
    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
    eMode m_mode = eMode::Blend;
};

}  // namespace Engine
