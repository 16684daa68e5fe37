/*
 * Keeps the ambient light and fog values for the whole program in one shared struct, which the
 * static getters and setters read and write directly. Setters store what they are given without
 * clamping, and nothing is notified of a change.
 */
#include "Engine/Render/RenderSettings.h"


namespace Engine {

namespace {

// The initialisers are the start-up values, and reset relies on them.
struct Settings {
    Color ambient{0.212f, 0.227f, 0.259f, 1.0f};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    float fogDensity = 0.01f;
    RenderSettings::eFogMode mode = RenderSettings::eFogMode::Linear;
};

// Built on the first call, so static initialisers in other files can use the settings whatever
// order they run in.
Settings& settings() {
    static Settings s;
    return s;
}

}  // namespace

Color RenderSettings::ambientLight() { return settings().ambient; }
void RenderSettings::setAmbientLight(Color c) { settings().ambient = c; }
bool RenderSettings::fog() { return settings().fog; }
void RenderSettings::setFog(bool on) { settings().fog = on; }
Color RenderSettings::fogColor() { return settings().fogColor; }
void RenderSettings::setFogColor(Color c) { settings().fogColor = c; }
float RenderSettings::fogStartDistance() { return settings().fogStart; }
void RenderSettings::setFogStartDistance(float d) { settings().fogStart = d; }
float RenderSettings::fogEndDistance() { return settings().fogEnd; }
void RenderSettings::setFogEndDistance(float d) { settings().fogEnd = d; }
float RenderSettings::fogDensity() { return settings().fogDensity; }
void RenderSettings::setFogDensity(float d) { settings().fogDensity = d; }
RenderSettings::eFogMode RenderSettings::fogMode() { return settings().mode; }
void RenderSettings::setFogMode(eFogMode m) { settings().mode = m; }
// Assigns over the same object, so a field added to Settings is reset without touching this line.
void RenderSettings::reset() { settings() = Settings{}; }

}  // namespace Engine
