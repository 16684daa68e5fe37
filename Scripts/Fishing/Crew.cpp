/*
 * Swaps the crew member's costume model and forwards animation, rod and casting calls to the
 * current one. Nothing is cached here, so without a model the calls do nothing or return an empty
 * string or null.
 */
#include "Scripts/Fishing/Crew.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/SkeletonAnimation.h"
#include "Engine/Core/Object.h"
#include "Scripts/Fishing/FishingAssets.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/GameTableManager.h"

void Crew::initialize(int /*crewId*/, int costumeId) { setCostume(costumeId); }

void Crew::setCostume(int costumeId) {
    Corvex::Console::check(costumeId > 0, "costumeId is {0}", costumeId);
    // The old model is disposed before the lookup, so a failed change leaves no costume rather
    // than the old one.
    if (CrewModel* old = m_costumeModel.get()) old->Dispose();
    m_costumeModel = {};
    const auto* row = GameTableManager::instance().getRow<CostumeRow>(eTable::Costume, costumeId);
    if (!row) {
        Corvex::Console::error("Failed setCostume(), costume {0} is not found", costumeId);
        return;
    }
    Engine::Object* model = FishingAssets::instantiateResource(row->resId, object());
    if (!model) return;
    m_costumeModel = Engine::Ref<CrewModel>(model->getComponent<CrewModel>());
    if (CrewModel* m = m_costumeModel.get()) m->initialize();
    else Corvex::Console::error("costume model {0} has no CrewModel", row->resId);
}

void Crew::setAnmation(std::string_view name) {
    if (CrewModel* m = m_costumeModel.get()) m->setAni(name);
}

std::string Crew::animationName() const {
    CrewModel* m = m_costumeModel.get();
    return m ? m->animationName() : std::string();
}

// Belongs to the current model, so ask again after setCostume.
Engine::Rigidbody* Crew::rodEndRigidbody() const {
    CrewModel* m = m_costumeModel.get();
    return m ? m->rodEndRigidbody() : nullptr;
}

// The action goes to the current model and no copy is kept here: pass it again after setCostume.
// Without a model it is dropped.
void Crew::setOnCasting(CrewModel::Action action) {
    if (CrewModel* m = m_costumeModel.get()) m->setOnCasting(std::move(action));
}

namespace {
// Registers the type by name with no fields to fill.
const Engine::TemplateFields<Crew> kTemplateFields = Engine::TemplateFields<Crew>("Crew");
}  // namespace
