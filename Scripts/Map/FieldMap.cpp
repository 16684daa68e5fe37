/*
 * Picks random points inside the water area and ties the disposal of a field map to the
 * destruction of its scene object.
 */
#include "Scripts/Map/FieldMap.h"

#include "Corvex/Helper/SystemRandom.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"

Engine::Vector3 FieldMap::getRandPosition() const {
    // A side of zero or less adds no offset, so range is not called with an empty span: x 2 with
    // width 0 gives x 2.
    const float dx = m_fieldArea.width > 0.0f ? Corvex::SystemRandom::range(0.0f, m_fieldArea.width) : 0.0f;
    const float dy = m_fieldArea.height > 0.0f ? Corvex::SystemRandom::range(0.0f, m_fieldArea.height) : 0.0f;
    return {m_fieldArea.x + dx, m_fieldArea.y + dy, 0.0f};
}

void FieldMap::Dispose(bool disposing) {
    if (disposing) {
        if (Engine::Object* o = object(); o && !o->isDestroying()) Engine::Object::destroy(o);
    }
    DisposableBehaviour::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<FieldMap> kFieldMapFields =
    Engine::TemplateFields<FieldMap>::abstractBase("FieldMap").field("m_fieldArea", &FieldMap::setFieldAreaVector);
}  // namespace
