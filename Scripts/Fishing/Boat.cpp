/*
 * Swaps the boat's model and keeps two wake particle systems matched to it. initialize runs
 * setBoat first, because flipParticle then reads the wake position from the model just made, and
 * leaves the emission off. Refs are tested where they are used, so a missing model or particle
 * system skips its step.
 */
#include "Scripts/Fishing/Boat.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/ParticleSystem.h"
#include "Scripts/Fishing/BoatModel.h"
#include "Scripts/Fishing/FishingAssets.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/GameTableManager.h"

void Boat::awake() {
    Corvex::Console::check(m_splashParticle.get() != nullptr, "Boat m_splashParticle is null");
    Corvex::Console::check(m_splash2Particle.get() != nullptr, "Boat m_splash2Particle is null");
    Corvex::Console::check(m_boxcollider.get() != nullptr, "Boat m_boxcollider is null");
}

void Boat::initialize(int boatId) {
    setBoat(boatId);
    flipParticle(false);
    setActiveEmmision(false);
}

void Boat::setBoat(int boatId) {
    Corvex::Console::check(boatId > 0, "boatId is {0}", boatId);
    // The old model goes before the lookup, so an unknown id or a failed load leaves the boat
    // without a model, not with the previous one.
    if (BoatModel* old = m_boatModel.get()) old->Dispose();
    m_boatModel = {};
    const auto* row = GameTableManager::instance().getRow<BoatRow>(eTable::Boat, boatId);
    if (!row) {
        Corvex::Console::error("Failed setBoat(), boat {0} is not found", boatId);
        return;
    }
    Engine::Object* model = FishingAssets::instantiateResource(row->resId, object());
    if (!model) return;
    m_boatModel = Engine::Ref<BoatModel>(model->getComponent<BoatModel>());
    Corvex::Console::check(m_boatModel.get() != nullptr, "boat model {0} has no BoatModel", row->resId);
    // The first wake goes to the new model's front; a flipped boat moves it astern at its next flip.
    BoatModel* m = m_boatModel.get();
    Engine::ParticleSystem* splash = m_splashParticle.get();
    if (m && splash && m->particleFrontDummy()) splash->transform()->setPosition(m->particleFrontDummy()->position());
}

// Copies the dummy's position at the moment of the call, for m_splashParticle alone;
// m_splash2Particle is mirrored by flipParticle but not moved.
void Boat::placeFirstWake() {
    BoatModel* model = m_boatModel.get();
    Engine::ParticleSystem* splash = m_splashParticle.get();
    if (!model || !splash) return;
    Engine::Transform* dummy = m_isParticleFlip ? model->particleEndDummy() : model->particleFrontDummy();
    if (dummy) splash->transform()->setPosition(dummy->position());
}

void Boat::flipParticle(bool flip) {
    // Stored before placeFirstWake runs, since that reads the flag to choose between the end and
    // the front dummy.
    m_isParticleFlip = flip;
    // An x of -1 mirrors the effect. The scale is set, not multiplied, so flipping the same way
    // twice does not turn it back.
    const Engine::Vector3 scale = flip ? Engine::Vector3(-1, 1, 1) : Engine::Vector3(1, 1, 1);
    if (auto* p = m_splashParticle.get()) p->transform()->setLocalScale(scale);
    if (auto* p = m_splash2Particle.get()) p->transform()->setLocalScale(scale);
    placeFirstWake();
}

void Boat::setActiveEmmision(bool active) {
    // Switching off means a rate of 0; the particle systems stay active.
    if (auto* p = m_splashParticle.get()) p->setEmissionRateOverTime(active ? 100.0f : 0.0f);
    if (auto* p = m_splash2Particle.get()) p->setEmissionRateOverTime(active ? 200.0f : 0.0f);
}

Engine::Bounds Boat::bounds() const {
    auto* c = m_boxcollider.get();
    // Without a collider the result is a default Bounds, so callers have no null to test.
    return c ? c->bounds() : Engine::Bounds();
}

namespace {
const Engine::TemplateFields<Boat> kTemplateFields = Engine::TemplateFields<Boat>("Boat")
                                                        .field("m_splashParticle", &Boat::m_splashParticle)
                                                        .field("m_splash2Particle", &Boat::m_splash2Particle)
                                                        .field("m_boxcollider", &Boat::m_boxcollider);
}  // namespace
