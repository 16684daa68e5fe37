/*
 * Gives static access to one set of ambient and fog values, so a change made anywhere is seen by
 * every later reader.
 */
#pragma once
// Scene-wide looks: ambient light and fog.
#include "Engine/Math/Color.h"

namespace Engine {

class RenderSettings {
public:
    // Linear is the start-up mode; setting a mode does not switch fog on, which setFog does
    // separately.
    enum class eFogMode { Linear, Exponential, ExponentialSquared };

    static Color ambientLight();
    static void setAmbientLight(Color c);
    static bool fog();
    static void setFog(bool on);
    static Color fogColor();
    static void setFogColor(Color c);
    static float fogStartDistance();
    static void setFogStartDistance(float d);
    static float fogEndDistance();
    static void setFogEndDistance(float d);
    static float fogDensity();
    static void setFogDensity(float d);
    static eFogMode fogMode();
    static void setFogMode(eFogMode m);
    // Back to start-up values (tests).
    static void reset();
};

}  // namespace Engine
