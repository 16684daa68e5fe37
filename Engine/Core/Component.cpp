#include "Engine/Core/Component.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RoutineRunner.h"
#include "Engine/Core/World.h"

namespace Engine {

Component::~Component() {
    if (m_routineCount > 0) RoutineRunner::stopAll(this);
}

Transform* Component::transform() const { return m_object ? m_object->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string none;
    return m_object ? m_object->name() : none;
}

void Component::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    if (m_object) World::sync(this);
}

bool Component::isDestroying() const { return m_destroying || (m_object && m_object->isDestroying()); }

RoutineHandle Component::startRoutine(Routine routine) { return RoutineRunner::start(this, std::move(routine)); }

void Component::stopRoutine(RoutineHandle handle) {
    // Only this host's routines.
    if (handle.empty()) return;
    RoutineRunner::stopOwned(this, handle);
}

void Component::stopAllRoutines() { RoutineRunner::stopAll(this); }

}  // namespace Engine
