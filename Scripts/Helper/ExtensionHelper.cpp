/*
 * Stateless helpers over engine objects and numbers. All the object helpers accept null: setActive
 * and getRectViewPortToWorld also report it through Console::check, while the position helpers
 * stay silent. The formatters ask for the current culture on each call, so separators follow a
 * change of culture.
 */
#include "Scripts/Helper/ExtensionHelper.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Time/Culture.h"
#include "Engine/Time/TextFormat.h"

void ExtensionHelper::setActive(Engine::Object* obj, bool active) {
    if (!obj) {
        Corvex::Console::check(false, "setActive, object is null");
        return;
    }
    // The test reads the object's own flag, so a child under an inactive parent is still switched
    // when its own flag differs.
    if (obj->activeSelf() != active) obj->setActive(active);
}

std::string ExtensionHelper::intComma(int32_t value) {
    return Engine::TextFormat::formatIn(Engine::Culture::current(), "{0:#,##0}", value);
}
std::string ExtensionHelper::longComma(int64_t value) {
    return Engine::TextFormat::formatIn(Engine::Culture::current(), "{0:#,##0}", value);
}
std::string ExtensionHelper::shortComma(int16_t value) {
    return Engine::TextFormat::formatIn(Engine::Culture::current(), "{0:#,##0}", value);
}
// Unlike the integer format, N adds the culture's default number of decimals: 1234.5 reads
// "1,234.50" where that is two.
std::string ExtensionHelper::doubleCommma(double value) {
    return Engine::TextFormat::formatIn(Engine::Culture::current(), "{0:N}", value);
}
std::string ExtensionHelper::floatCommma(float value) {
    return Engine::TextFormat::formatIn(Engine::Culture::current(), "{0:N}", value);
}

void ExtensionHelper::setPositionVec2(Engine::Transform* transform, Engine::Vector2 position) {
    if (!transform) return;
    const Engine::Vector3 p = transform->position();
    // z is read back and written again, so a 2D move does not change the object's depth.
    transform->setPosition({position.x, position.y, p.z});
}

void ExtensionHelper::setLocalPositionVec2(Engine::Transform* transform, Engine::Vector2 position) {
    if (!transform) return;
    const Engine::Vector3 p = transform->localPosition();
    transform->setLocalPosition({position.x, position.y, p.z});
}

Engine::Vector2 ExtensionHelper::getPositionVec2(const Engine::Transform* transform) {
    // The result for null looks like an ordinary position; a caller that must tell the two apart
    // has to test the pointer first.
    if (!transform) return {};
    const Engine::Vector3 p = transform->position();
    return {p.x, p.y};
}

Engine::Vector2 ExtensionHelper::getLocalPositionVec2(const Engine::Transform* transform) {
    if (!transform) return {};
    const Engine::Vector3 p = transform->localPosition();
    return {p.x, p.y};
}

Engine::Rect ExtensionHelper::getRectViewPortToWorld(const Engine::Camera* cam) {
    if (!cam) {
        Corvex::Console::check(false, "getRectViewPortToWorld, camera is null");
        return {};
    }
    const Engine::Vector3 a = cam->viewportToWorldPoint({0, 0, 0});
    const Engine::Vector3 b = cam->viewportToWorldPoint({1, 0, 0});
    const Engine::Vector3 c = cam->viewportToWorldPoint({1, 1, 0});
    // Corners (-8,-4.5), (8,-4.5) and (8,4.5) give x -8, y -4.5, width 16, height 9. The sizes are
    // distances, so they are never negative.
    return {a.x, a.y, Engine::Vector3::distance(a, b), Engine::Vector3::distance(b, c)};
}
