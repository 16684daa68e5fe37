/*
 * Moves a UI effect under the root canvas and then applies the given position, rotation and scale.
 * An object without a RectTransform is left untouched.
 */
#include "Scripts/Effect/UICommonEffect.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Constant/StringKeys.h"

void UICommonEffect::initialize(Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale) {
    if (!Engine::RectTransform::of(object())) return;
    // A missing canvas is only logged; the placement below still runs under the present parent.
    if (Engine::Object* root = Engine::Object::findWithTag(eTag::RootCanvas)) object()->setParent(root, false);
    else Corvex::Console::error("UICommonEffect: no root canvas to place {0} on", object()->name());
    // Placement follows the parenting because the rotation and scale are local, and so relative to
    // the new parent.
    transform()->setPosition(position);
    transform()->setLocalEulerAngles(rotation);
    transform()->setLocalScale(scale);
}

namespace {
const Engine::TemplateFields<UICommonEffect> kTemplateFields =
    Engine::TemplateFields<UICommonEffect>("UICommonEffect").base<CommonEffect>();
}  // namespace
