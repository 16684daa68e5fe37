#include "Content/Templates/Player/PlayerTemplates.h"

#include <cstdio>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ConfigurableJoint.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SkeletonAnimation.h"
#include "Engine/Render/SkeletonData.h"
#include "Engine/Render/TrailRenderer.h"
#include "Engine/Resources/Template.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Fishing/Boat.h"
#include "Scripts/Fishing/BoatModel.h"
#include "Scripts/Fishing/Crew.h"
#include "Scripts/Fishing/CrewModel.h"
#include "Scripts/Fishing/FishLine.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerHook.h"

namespace {

using Engine::Color;
using Engine::Object;
using Engine::Vector3;

Engine::MeshRenderer* box(Object* parent, const char* name, Vector3 position, Vector3 size, Color color, int order) {
    Object* o = Object::create(name, parent);
    o->transform()->setLocalPosition(position);
    auto* mesh = o->addComponent<Engine::MeshRenderer>();
    mesh->setLocalSize(size);
    mesh->setSharedMaterial(Engine::Material::create("Standard", name));
    mesh->material()->setColor(color);
    mesh->setSortingOrder(order);
    return mesh;
}

Engine::ParticleSystem* particles(Object* parent, const char* name, Vector3 position, Color color) {
    Object* o = Object::create(name, parent);
    o->transform()->setLocalPosition(position);
    auto* p = o->addComponent<Engine::ParticleSystem>();
    p->setEmissionRateOverTime(0.0f);
    p->setStartLifetime(0.6f);
    p->setStartSpeed(1.5f);
    p->setStartSize(0.08f);
    p->setGravityModifier(0.3f);
    p->setStartColor(color);
    p->setSimulationSpace(Engine::ParticleSystem::eSimulationSpace::World);
    return p;
}

std::string numbered(const char* prefix, int id) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s_%04d", prefix, id);
    return buf;
}

// One look per row: hull and cabin colours, hull length.
struct BoatLook {
    Color hull;
    Color cabin;
    float length;
};
constexpr BoatLook kBoats[] = {
    {{0.55f, 0.33f, 0.18f}, {0.92f, 0.88f, 0.78f}, 2.6f}, {{0.20f, 0.45f, 0.75f}, {0.95f, 0.95f, 0.95f}, 2.9f},
    {{0.78f, 0.20f, 0.20f}, {0.98f, 0.86f, 0.40f}, 3.2f}, {{0.15f, 0.55f, 0.40f}, {0.90f, 0.95f, 0.90f}, 3.5f},
    {{0.30f, 0.30f, 0.35f}, {0.95f, 0.75f, 0.20f}, 3.8f},
};
constexpr Color kCostumes[] = {
    {0.95f, 0.55f, 0.15f}, {0.95f, 0.45f, 0.55f}, {0.60f, 0.85f, 0.35f},
    {0.85f, 0.40f, 0.75f}, {0.95f, 0.85f, 0.30f}, {0.50f, 0.45f, 0.90f},
};

Object* makeBoat(int id) {
    const BoatLook& look = kBoats[id - 1];
    Object* root = Object::create(numbered("Boat", id));
    auto* model = root->addComponent<BoatModel>();
    box(root, "Hull", {0.0f, -0.15f, 0.0f}, {look.length, 0.45f, 1.0f}, look.hull, 2);
    box(root, "Keel", {0.0f, -0.45f, 0.0f}, {look.length * 0.7f, 0.2f, 1.0f}, look.hull * 0.7f, 2);
    box(root, "Cabin", {-look.length * 0.22f, 0.3f, 0.0f}, {look.length * 0.3f, 0.5f, 1.0f}, look.cabin, 1);
    Object* front = Object::create("ParticleFrontDummy", root);
    front->transform()->setLocalPosition({look.length * 0.5f, -0.3f, 0.0f});
    Object* end = Object::create("ParticleEndDummy", root);
    end->transform()->setLocalPosition({-look.length * 0.5f, -0.3f, 0.0f});
    model->m_particleFrontDummy = Engine::Ref<Engine::Transform>(front->transform());
    model->m_particleEndDummy = Engine::Ref<Engine::Transform>(end->transform());
    return root;
}

Object* makeCostume(int id) {
    Object* root = Object::create(numbered("Costume", id));
    auto* skeleton = root->addComponent<Engine::SkeletonAnimation>();
    skeleton->setSkeletonData(crewSkeletonData(id));
    skeleton->setSkeletonColor(kCostumes[id - 1]);
    skeleton->setSortingOrder(3);
    // The rod from the hand to the tip, drawn in the costume's own units.
    Object* rod = Object::create("Rod", root);
    auto* rodLine = rod->addComponent<Engine::LineRenderer>();
    rodLine->setUseWorldSpace(false);
    rodLine->setPositions({{0.3f, 0.95f, 0.0f}, {1.15f, 1.75f, 0.0f}});
    rodLine->setStartWidth(0.06f);
    rodLine->setEndWidth(0.03f);
    rodLine->setStartColor({0.25f, 0.15f, 0.08f});
    rodLine->setEndColor({0.35f, 0.22f, 0.12f});
    rodLine->setSortingOrder(4);
    Object* tip = Object::create("RodEnd", root);
    tip->transform()->setLocalPosition({1.15f, 1.75f, 0.0f});
    auto* tipBody = tip->addComponent<Engine::Rigidbody>();
    tipBody->setKinematic(true);
    tipBody->setUseGravity(false);
    auto* follower = tip->addComponent<Engine::BoneFollower>();
    follower->setSkeleton(skeleton);
    follower->setBoneName("rodTip");
    auto* model = root->addComponent<CrewModel>();
    model->m_rodEndRigidbody = Engine::Ref<Engine::Rigidbody>(tipBody);
    model->m_skeleton = Engine::Ref<Engine::SkeletonAnimation>(skeleton);
    return root;
}

Object* makeHook() {
    Object* root = Object::create("PlayerHook");
    root->setTag(std::string(eTag::Hook));
    auto* body = root->addComponent<Engine::Rigidbody>();
    body->setMass(1.0f);
    auto* joint = root->addComponent<Engine::ConfigurableJoint>();
    auto* collider = root->addComponent<Engine::SphereCollider>();
    collider->setRadius(0.08f);
    Object* guard = Object::create("BaitGuard", root);
    box(guard, "Shield", Vector3::zero(), {0.35f, 0.35f, 1.0f}, {0.4f, 0.9f, 1.0f, 0.45f}, 6);
    guard->setActive(false);
    auto* waterTrail = particles(root, "WaterTrail", Vector3::zero(), {0.85f, 0.95f, 1.0f, 0.8f});
    Object* hanged = Object::create("HangedDummy", root);
    Object* bob = Object::create("HangedRotDummy", root);
    bob->transform()->setLocalPosition({0.0f, -1.5f, 0.0f});
    auto* bobBody = bob->addComponent<Engine::Rigidbody>();
    bobBody->setMass(0.01f);
    auto* bobJoint = bob->addComponent<Engine::ConfigurableJoint>();
    bobJoint->setConnectedBody(body);
    Engine::SoftJointLimit limit;
    limit.limit = 1.5f;
    bobJoint->setLinearLimit(limit);
    auto* bait = box(root, "Bait", {0.0f, -0.12f, 0.0f}, {0.2f, 0.2f, 1.0f}, Color::white(), 8);
    Object* hookModel = Object::create("Hook", root);
    box(hookModel, "Shank", {0.0f, 0.08f, 0.0f}, {0.07f, 0.3f, 1.0f}, {0.35f, 0.35f, 0.4f}, 7);
    Object* trailObject = Object::create("HookTrail", root);
    auto* trail = trailObject->addComponent<Engine::TrailRenderer>();
    trail->setTime(0.35f);
    trail->setStartWidth(0.06f);
    trail->setEndWidth(0.0f);
    Object* sinker = Object::create("SinkerDummy", root);
    sinker->transform()->setLocalPosition({0.0f, 0.15f, 0.0f});

    auto* hook = root->addComponent<PlayerHook>();
    hook->m_objBaitGuard = Engine::Ref<Object>(guard);
    hook->m_waterTrailParticle = Engine::Ref<Engine::ParticleSystem>(waterTrail);
    hook->m_rigidbody = Engine::Ref<Engine::Rigidbody>(body);
    hook->m_configurableJoint = Engine::Ref<Engine::ConfigurableJoint>(joint);
    hook->m_hangedDummy = Engine::Ref<Engine::Transform>(hanged->transform());
    hook->m_hangedRotDummy = Engine::Ref<Engine::Transform>(bob->transform());
    hook->m_meshBait = Engine::Ref<Engine::MeshRenderer>(bait);
    hook->m_hook = Engine::Ref<Engine::Transform>(hookModel->transform());
    hook->m_hookTrail = Engine::Ref<Engine::TrailRenderer>(trail);
    hook->m_sinkerDummy = Engine::Ref<Engine::Transform>(sinker->transform());
    return root;
}

Object* makePlayer() {
    Object* root = Object::create("Player");
    Object* boatObject = Object::create("Boat", root);
    boatObject->setTag(std::string(eTag::Boat));
    auto* collider = boatObject->addComponent<Engine::BoxCollider>();
    collider->setSize({3.0f, 0.8f, 1.0f});
    collider->setTrigger(true);
    auto* boat = boatObject->addComponent<Boat>();
    boat->m_splashParticle = Engine::Ref<Engine::ParticleSystem>(
        particles(boatObject, "Splash", {1.4f, -0.3f, 0.0f}, {0.9f, 0.97f, 1.0f, 0.9f}));
    boat->m_splash2Particle = Engine::Ref<Engine::ParticleSystem>(
        particles(boatObject, "Splash2", {0.0f, -0.4f, 0.0f}, {0.8f, 0.92f, 1.0f, 0.7f}));
    boat->m_boxcollider = Engine::Ref<Engine::BoxCollider>(collider);

    Object* crewObject = Object::create("Crew", root);
    crewObject->transform()->setLocalPosition({0.2f, 0.05f, 0.0f});
    auto* crew = crewObject->addComponent<Crew>();

    Object* lineObject = Object::create("FishLine", root);
    auto* line = lineObject->addComponent<Engine::LineRenderer>();
    line->setStartColor({0.95f, 0.95f, 0.95f});
    line->setEndColor({0.95f, 0.95f, 0.95f});
    line->setSortingOrder(5);
    auto* fishLine = lineObject->addComponent<FishLine>();

    Object* cameraDummy = Object::create("DefaultCameraDummy", root);
    cameraDummy->transform()->setLocalPosition({3.0f, -1.5f, 0.0f});
    Object* bubble = Object::create("TipWordBubbleDummy", root);
    bubble->transform()->setLocalPosition({0.0f, 2.6f, 0.0f});

    auto* player = root->addComponent<Player>();
    player->m_crew = Engine::Ref<Crew>(crew);
    player->m_fishLine = Engine::Ref<FishLine>(fishLine);
    player->m_boat = Engine::Ref<Boat>(boat);
    player->m_defaultCameraDummy = Engine::Ref<Engine::Transform>(cameraDummy->transform());
    player->m_tipWordBubbleDummy = Engine::Ref<Engine::Transform>(bubble->transform());
    return root;
}

}  // namespace

std::shared_ptr<const Engine::SkeletonData> crewSkeletonData(int costumeId) {
    auto data = std::make_shared<Engine::SkeletonData>();
    data->name = numbered("Costume", costumeId);
    data->bones = {
        {"root", "", {0.0f, 0.0f}, 0.0f},
        {"body", "root", {0.0f, 0.55f}, 0.0f},
        {"arm", "body", {0.3f, 0.4f}, 0.0f},
        {"rodTip", "arm", {0.85f, 0.8f}, 0.0f},
    };
    data->animations = {
        {std::string(eCrewAni::Idle), 1.5f, {}},
        {std::string(eCrewAni::Casting), 0.8f, {{std::string(eCrewAniEvent::Casting), 0.35f, 0, 0.0f, {}}}},
        {std::string(eCrewAni::Hook), 0.4f, {}},
        {std::string(eCrewAni::Reeling), 0.6f, {}},
    };
    data->bounds = {-0.35f, 0.0f, 0.7f, 1.3f};
    return data;
}

void registerPlayerTemplates() {
    Engine::LayerMask::setLayerName(kGroundObjectLayer, "3DGroundObject");
    Engine::Templates::registerTemplate(Player::kResPath, makePlayer);
    Engine::Templates::registerTemplate(Player::kHookResPath, makeHook);
    for (int id = 1; id <= 5; ++id)
        Engine::Templates::registerTemplate("Boat/" + numbered("Boat", id), [id] { return makeBoat(id); });
    for (int id = 1; id <= 6; ++id)
        Engine::Templates::registerTemplate("Costume/" + numbered("Costume", id), [id] { return makeCostume(id); });
}
