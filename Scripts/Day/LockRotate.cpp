/*
 * Writes a default-constructed quaternion as the transform's rotation on every update, so a
 * rotation set elsewhere lasts until the next update.
 */
#include "Scripts/Day/LockRotate.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Resources/TemplateType.h"

void LockRotate::update() {
    if (Engine::Transform* t = object()->transform()) t->setRotation(Engine::Quaternion{});
}

namespace {
const Engine::TemplateFields<LockRotate> kTemplateFields = Engine::TemplateFields<LockRotate>("LockRotate");
}  // namespace
