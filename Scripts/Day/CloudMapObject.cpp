/*
 * Moves the cloud each frame along the line from the start to the end point; both points are read
 * afresh, so moving them redirects the cloud.
 */
#include "Scripts/Day/CloudMapObject.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/TemplateType.h"

void CloudMapObject::update() {
    Engine::Transform* cloud = m_transformCloud.get();
    Engine::Transform* start = m_transformStart.get();
    Engine::Transform* end = m_transformEnd.get();
    if (!cloud || !start || !end) return;
    const Engine::Vector3 from = start->position();
    const Engine::Vector3 to = end->position();
    const Engine::Vector3 d = to - from;
    // Points closer than 1e-5 give no usable direction, so the cloud stands still instead of
    // dividing by a near-zero length.
    const Engine::Vector3 dir = d.magnitude() < 1e-5f ? Engine::Vector3{} : d.normalized();
    cloud->translate(dir * (moveSpeed * Engine::Time::deltaTime()));
    const float x = cloud->position().x;
    // Only x decides: going from 0 to 100, a cloud at 100.5 returns to the start. The second test
    // mirrors this for travel towards lower x.
    if ((from.x < to.x && to.x < x) || (from.x > to.x && x < to.x)) cloud->setPosition(from);
}

namespace {
const Engine::TemplateFields<CloudMapObject> kTemplateFields =
    Engine::TemplateFields<CloudMapObject>("CloudMapObject")
        .field("moveSpeed", &CloudMapObject::moveSpeed)
        .field("m_transformCloud", &CloudMapObject::m_transformCloud)
        .field("m_transformStart", &CloudMapObject::m_transformStart)
        .field("m_transformEnd", &CloudMapObject::m_transformEnd)
        .field("m_startPos", &CloudMapObject::m_startPos)
        .field("m_endPos", &CloudMapObject::m_endPos);
}  // namespace
