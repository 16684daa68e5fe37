#include "Corvex/Helper/SceneObjectHelper.h"

#include "Engine/Core/Screen.h"

namespace Corvex {

void SceneObjectHelper::setParent(Engine::Transform* parent, Engine::Transform* child, bool isResetLocalPosition,
                                  bool isResetLocalScale, bool isResetLocalRotation) {
    Console::check(child != nullptr, "child is null");
    if (!child) return;
    child->setParent(parent, true);
    if (isResetLocalPosition) child->setLocalPosition(Engine::Vector3::zero());
    if (isResetLocalScale) child->setLocalScale(Engine::Vector3::one());
    if (isResetLocalRotation) child->setLocalRotation(Engine::Quaternion::identity());
}

void SceneObjectHelper::setLayer(Engine::Object* object, int layer) {
    Console::check(object != nullptr, "obj is null");
    if (!object) return;
    object->setLayer(layer);
    for (int i = 0; i < object->childCount(); ++i) setLayer(object->child(i), layer);
}

bool SceneObjectHelper::isIphoneX() {
    int h = Engine::Screen::height();
    if (h <= 0) return false;
    return static_cast<float>(Engine::Screen::width()) / static_cast<float>(h) < 0.5f;
}

}  // namespace Corvex
