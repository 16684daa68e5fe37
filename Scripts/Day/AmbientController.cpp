/*
 * Runs a looping sky: start looks up the materials and the light once, and update moves one cycle
 * position forward and samples the gradients and the rotation curve at it. Whatever start did not
 * find stays null and is skipped each frame, so a scene can lack a sky plane, a flare or a light.
 */
#include "Scripts/Day/AmbientController.h"

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Day/Day.h"

namespace {
std::shared_ptr<Engine::Material> flareUnder(Engine::Transform* plane, const char* path) {
    if (!plane) return nullptr;
    // The path is followed from the plane through child names, so renaming a child in the template
    // leaves its flare unchanged by the cycle, with no error raised here.
    Engine::Transform* flare = plane->find(path);
    if (!flare) return nullptr;
    auto* renderer = flare->object()->getComponent<Engine::MeshRenderer>();
    return renderer ? renderer->material() : nullptr;
}
}  // namespace

void AmbientController::start() {
    if (auto* mesh = object()->getComponentInChildren<Engine::MeshRenderer>()) m_sky = mesh->material();
    m_sunFlare = flareUnder(skyPlane.get(), "Sun/Flare");
    m_moonFlare = flareUnder(skyPlane.get(), "Moon/Flare");
    m_gameLight = Engine::Light::first();
}

void AmbientController::update() {
    t += Engine::Time::deltaTime() * speed;
    // Ambient light and fog colour are scene-wide settings that DayController also writes; with
    // both running, the later update in a frame wins.
    Engine::RenderSettings::setAmbientLight(ambientLight.evaluate(t));
    Engine::RenderSettings::setFogColor(fog.evaluate(t));
    if (m_sky) {
        m_sky->setColor("_TopColor", topSky.evaluate(t));
        m_sky->setColor("_BottomColor", botSky.evaluate(t));
    }
    if (Engine::Transform* plane = skyPlane.get())
        plane->setLocalRotation(Engine::Quaternion::euler(0.0f, 0.0f, -rotationCurve.evaluate(t)));
    if (m_sunFlare) m_sunFlare->setFloat("_Power", sunFlarePower.evaluate(t).a);
    if (m_moonFlare) m_moonFlare->setFloat("_Power", moonFlarePower.evaluate(t).a);
    if (Engine::Light* light = m_gameLight.get()) light->setColor(lightPower.evaluate(t));
    // Tested after the values are applied, so the frame that passes the end is still shown, and
    // the overshoot is dropped: 1.26 restarts at 0, not 0.01. At speed 0.1 a cycle takes about
    // 12.5 seconds.
    if (t > kCycleEnd) t = 0.0f;
}

namespace {
using Colors = std::vector<Engine::Color>;
// Templates give plain lists, which the setters spread evenly over 0 to 1. t is a field too, so a
// template can start the sky partway through its cycle.
const Engine::TemplateFields<AmbientController> kTemplateFields =
    Engine::TemplateFields<AmbientController>("AmbientController")
        .field("speed", &AmbientController::speed)
        .setter<Colors>("ambientLight", [](AmbientController& a, Colors c) { a.ambientLight = Day::gradientOf(c); })
        .setter<Colors>("fog", [](AmbientController& a, Colors c) { a.fog = Day::gradientOf(c); })
        .setter<Colors>("topSky", [](AmbientController& a, Colors c) { a.topSky = Day::gradientOf(c); })
        .setter<Colors>("botSky", [](AmbientController& a, Colors c) { a.botSky = Day::gradientOf(c); })
        .setter<Colors>("sunFlarePower", [](AmbientController& a, Colors c) { a.sunFlarePower = Day::gradientOf(c); })
        .setter<Colors>("moonFlarePower", [](AmbientController& a, Colors c) { a.moonFlarePower = Day::gradientOf(c); })
        .setter<Colors>("lightPower", [](AmbientController& a, Colors c) { a.lightPower = Day::gradientOf(c); })
        .field("skyPlane", &AmbientController::skyPlane)
        .setter<std::vector<float>>("rotationCurve",
                                    [](AmbientController& a, std::vector<float> v) { a.rotationCurve = Day::curveOf(v); })
        .field("t", &AmbientController::t);
}  // namespace
