/*
 * Turns the plain lists of a day template into gradients and curves over 0 to 1, and the
 * template's renderers into the materials to colour. The registration at the end connects the
 * template's field names to these conversions, and DayController then samples the results at the
 * current position in the day.
 */
#include "Scripts/Day/Day.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Resources/TemplateType.h"

void Day::awake() {
    Corvex::Console::check(matSky != nullptr, "matSky is null");
    Corvex::Console::check(matLightRay != nullptr, "matLightRay is null");
    Corvex::Console::check(matWaterBack != nullptr, "matWaterBack is null");
    Corvex::Console::check(matWaterFront != nullptr, "matWaterFront is null");
}

Engine::Gradient Day::gradientOf(const std::vector<Engine::Color>& colors) {
    Engine::Gradient g;
    std::vector<Engine::GradientColorKey> keys;
    const size_t n = colors.size();
    // Key i sits at i / (n - 1): five colours land on 0, 0.25, 0.5, 0.75 and 1. A single colour is
    // put at 0, as the formula would divide 0 by 0.
    for (size_t i = 0; i < n; ++i)
        keys.push_back({colors[i], n == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1)});
    // Two alpha keys of 1, at times 0 and 1, keep the gradient opaque over the whole day.
    g.setKeys(std::move(keys), {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return g;
}

Engine::AnimationCurve Day::curveOf(const std::vector<float>& values) {
    std::vector<Engine::Keyframe> keys;
    const size_t n = values.size();
    for (size_t i = 0; i < n; ++i) {
        const float t = n == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1);
        keys.push_back({t, values[i], 0.0f, 0.0f});
    }
    // Straight lines between the keys.
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        // A cubic segment whose two end tangents equal its own slope is a straight line. For 10,
        // 30, 20 the times are 0, 0.5 and 1 and the slopes 40 and -20, so the middle key arrives
        // at 40 and leaves at -20. The loop body needs at least two keys, and their times differ,
        // so the divisor is not 0.
        const float slope = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return Engine::AnimationCurve(std::move(keys));
}

// A null renderer clears the material, and DayController::apply leaves out materials that are
// null.
void Day::setSkyRenderer(Engine::MeshRenderer* renderer) { matSky = renderer ? renderer->material() : nullptr; }
void Day::setLightRayRenderer(Engine::MeshRenderer* renderer) { matLightRay = renderer ? renderer->material() : nullptr; }
void Day::setWaterBackRenderer(Engine::MeshRenderer* renderer) { matWaterBack = renderer ? renderer->material() : nullptr; }
void Day::setWaterFrontRenderer(Engine::MeshRenderer* renderer) {
    matWaterFront = renderer ? renderer->material() : nullptr;
}

void Day::Dispose(bool disposing) {
    // With disposing false the scene object is left alone; the base class runs in both cases.
    if (disposing)
        if (Engine::Object* self = object()) Engine::Object::destroy(self);
    DisposableBehaviour::Dispose(disposing);
}

namespace {
using Colors = std::vector<Engine::Color>;
using Floats = std::vector<float>;


// The member pointer is a template argument, so each gradient gets its own plain function that
// needs no capture.
template <Engine::Gradient Day::*member>
void setGradient(Day& d, Colors c) {
    d.*member = Day::gradientOf(c);
}

const Engine::TemplateFields<Day> kTemplateFields =
    Engine::TemplateFields<Day>("Day")
        .setter<Colors>("graDirLight", &setGradient<&Day::graDirLight>)
        .setter<Floats>("curveFogEnd", [](Day& d, Floats v) { d.curveFogEnd = Day::curveOf(v); })
        .setter<Colors>("graAmbient", &setGradient<&Day::graAmbient>)
        .setter<Colors>("graSkyTop", &setGradient<&Day::graSkyTop>)
        .setter<Colors>("graSkyBottom", &setGradient<&Day::graSkyBottom>)
        .setter<Colors>("graFog", &setGradient<&Day::graFog>)
        .setter<Colors>("graLightRay", &setGradient<&Day::graLightRay>)
        .setter<Colors>("graWaterBackTop", &setGradient<&Day::graWaterBackTop>)
        .setter<Colors>("graWaterBackBottom", &setGradient<&Day::graWaterBackBottom>)
        .setter<Colors>("graWaterFrontTop", &setGradient<&Day::graWaterFrontTop>)
        .setter<Colors>("graWaterFrontBottom", &setGradient<&Day::graWaterFrontBottom>)
        .setter<Colors>("gra3dGroundObj", &setGradient<&Day::gra3dGroundObj>)
        .setter<Colors>("gra3dWaterObj", &setGradient<&Day::gra3dWaterObj>)
        .field("matSky", &Day::setSkyRenderer)
        .field("matLightRay", &Day::setLightRayRenderer)
        .field("matWaterBack", &Day::setWaterBackRenderer)
        .field("matWaterFront", &Day::setWaterFrontRenderer);
}  // namespace
