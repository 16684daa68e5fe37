/*
 * Checks and binds the two wake anchors of a boat model, and removes the model from the scene when
 * it is disposed.
 */
#include "Scripts/Fishing/BoatModel.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Object.h"

void BoatModel::awake() {
    Corvex::Console::check(m_particleFrontDummy.get() != nullptr, "BoatModel m_particleFrontDummy is null");
    Corvex::Console::check(m_particleEndDummy.get() != nullptr, "BoatModel m_particleEndDummy is null");
}

void BoatModel::Dispose(bool disposing) {
    DisposableBehaviour::Dispose(disposing);
    // With disposing false the scene object is left alone; the base part has run in both cases.
    if (disposing) Engine::Object::destroy(object());
}

namespace {
// The template hands over objects while the component keeps their transforms, hence setters; a
// null object gives an empty ref.
const Engine::TemplateFields<BoatModel> kTemplateFields =
    Engine::TemplateFields<BoatModel>("BoatModel")
        .setter<Engine::Object*>("m_particleFrontDummy", [](BoatModel& c, Engine::Object* o) { c.m_particleFrontDummy = Engine::Ref<Engine::Transform>(o ? o->transform() : nullptr); })
        .setter<Engine::Object*>("m_particleEndDummy", [](BoatModel& c, Engine::Object* o) { c.m_particleEndDummy = Engine::Ref<Engine::Transform>(o ? o->transform() : nullptr); });
}  // namespace
