/*
 * Places a background layer from a fixed base point plus the camera's position scaled per axis.
 * initialize() must run first, as it stores both transforms and works out the base; frameUpdate()
 * then recomputes the position from that base each time, so no error builds up over frames.
 */
#include "Scripts/Parallax/ParallaxObject.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Resources/TemplateType.h"

void ParallaxObject::initialize(Engine::Camera* camera) {
    m_cashedTransform = Engine::Ref<Engine::Transform>(transform());
    m_cameraTransform = Engine::Ref<Engine::Transform>(camera ? camera->transform() : nullptr);
    m_isScrolling = true;
    initializePos();
}

void ParallaxObject::initializePos() {
    Engine::Transform* self = m_cashedTransform.get();
    if (!self) return;
    const Engine::Transform* cam = m_cameraTransform.get();
    const Engine::Vector3 p = self->position();
    const Engine::Vector3 c = cam ? cam->position() : Engine::Vector3::zero();
    // Takes out the camera's present share so that frameUpdate() can add it back: layer at 10,
    // camera at 4 and speed 0.5 give a base of 8, then 10 again with the camera at 4, and 11 with
    // it at 6.
    m_defaultPos = {p.x - c.x * m_speedX, p.y - c.y * m_speedY};
    self->setPosition({m_defaultPos.x, m_defaultPos.y, p.z});
}

void ParallaxObject::frameUpdate() {
    if (!m_isScrolling) return;
    Engine::Transform* self = m_cashedTransform.get();
    const Engine::Transform* cam = m_cameraTransform.get();
    if (!self || !cam) return;
    const Engine::Vector3 c = cam->position();
    // Depth is read back from the layer, so a z set elsewhere is kept.
    self->setPosition({m_defaultPos.x + c.x * m_speedX, m_defaultPos.y + c.y * m_speedY, self->position().z});
}

void ParallaxObject::Dispose() {
    // The isDestroying() test keeps a second call from destroying the object again.
    if (Engine::Object* o = object(); o && !o->isDestroying()) Engine::Object::destroy(o);
}

namespace {
const Engine::TemplateFields<ParallaxObject> kParallaxFields = Engine::TemplateFields<ParallaxObject>("ParallaxObject")
                                                                  .field("m_speedX", &ParallaxObject::m_speedX)
                                                                  .field("m_speedY", &ParallaxObject::m_speedY);
}  // namespace
