#include "Content/Templates/Effect/EffectTemplates.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Effect/CommonEffect.h"
#include "Scripts/Effect/GoldCollectEffect.h"
#include "Scripts/Effect/UICommonEffect.h"
#include "Scripts/Effect/UIFishInfoEffect.h"
#include "Scripts/Effect/UIFishMarkerEffect.h"

namespace {

using Engine::Color;
using Engine::Object;

Object* ui(std::string name, Object* parent = nullptr) {
    Object* o = Object::create(std::move(name), parent);
    Engine::RectTransform::ensure(o);
    return o;
}

std::string pathOf(std::string_view poolName) { return "Effect/" + std::string(poolName); }

// A world one-shot: a burst of dots that lives `duration` seconds.
struct OneShot {
    std::string_view pool;
    float duration;
    Color color;
    float speed;
};
constexpr OneShot kOneShots[] = {
    {ePool::WaterSplashEffect, 1.0f, {0.85f, 0.95f, 1.0f}, 2.5f},
    {ePool::ChestGetEffect, 1.0f, {1.0f, 0.9f, 0.3f}, 2.0f},
    {ePool::ExclamationEffect, 1.2f, {1.0f, 0.35f, 0.2f}, 0.6f},
    {ePool::QuestionEffect, 1.2f, {0.4f, 0.7f, 1.0f}, 0.6f},
    {ePool::DisappearEffect, 1.0f, {0.9f, 0.9f, 0.95f}, 1.5f},
    {ePool::FeedEffect, 1.5f, {0.75f, 0.55f, 0.3f}, 0.8f},
    {ePool::EntertainEffect, 1.5f, {1.0f, 0.6f, 0.85f}, 1.0f},
    {ePool::CreatureGrowthDoneEffect, 1.0f, {1.0f, 1.0f, 0.6f}, 1.8f},
};

Object* makeOneShot(const OneShot& shot) {
    Object* root = Object::create(std::string(shot.pool));
    Object* visual = Object::create("Visual", root);
    auto* p = visual->addComponent<Engine::ParticleSystem>();
    p->setEmissionRateOverTime(40.0f);
    p->setDuration(shot.duration);
    p->setStartLifetime(shot.duration * 0.6f);
    p->setStartSpeed(shot.speed);
    p->setStartSize(0.1f);
    p->setGravityModifier(0.5f);
    p->setConeAngle(40.0f);
    p->setStartColor(shot.color);
    p->setSortingOrder(9);
    auto* effect = root->addComponent<CommonEffect>();
    effect->m_effect = Engine::Ref<Object>(visual);
    effect->m_duration = shot.duration;
    return root;
}

Object* makeTap() {
    Object* root = ui(std::string(ePool::TapEffect));
    Engine::RectTransform::of(root)->setSizeDelta({96.0f, 96.0f});
    Object* visual = ui("Visual", root);
    auto* text = visual->addComponent<Engine::Text>();
    text->setText("O");
    auto* effect = root->addComponent<UICommonEffect>();
    effect->m_effect = Engine::Ref<Object>(visual);
    effect->m_duration = 0.8f;
    return root;
}

Object* makeGold() {
    Object* root = Object::create(std::string(ePool::GoldCollectEffect));
    Object* coin = Object::create("Coin", root);
    auto* sprite = coin->addComponent<Engine::SpriteRenderer>();
    sprite->setSpriteName(std::string(eSprite::IconGold_SilverChest), {0.6f, 0.6f});
    sprite->setSortingOrder(9);
    root->addComponent<GoldCollectEffect>()->m_sprite = Engine::Ref<Engine::SpriteRenderer>(sprite);
    return root;
}

Object* makeFishInfo() {
    Object* root = ui(std::string(ePool::UIFishInfoEffect));
    Object* group = ui("Effect", root);
    Object* power = ui("Power", group);
    auto* powerText = power->addComponent<Engine::Text>();
    Object* grade = ui("Grade", group);
    grade->transform()->setLocalPosition({0.0f, -28.0f, 0.0f});
    auto* gradeText = grade->addComponent<Engine::Text>();
    auto* info = root->addComponent<UIFishInfoEffect>();
    info->m_text = Engine::Ref<Engine::Text>(powerText);
    info->m_effect = Engine::Ref<Engine::Transform>(group->transform());
    info->m_textGrade = Engine::Ref<Engine::Text>(gradeText);
    return root;
}

Object* makeMarker() {
    Object* root = Object::create(std::string(ePool::UIFishMarkerEffect));
    Object* mark = Object::create("Mark", root);
    auto* sprite = mark->addComponent<Engine::SpriteRenderer>();
    sprite->setSpriteName("icon_quest_marker", {0.5f, 0.5f});
    sprite->setColor({1.0f, 0.85f, 0.2f});
    root->addComponent<UIFishMarkerEffect>();
    return root;
}

}  // namespace

const std::vector<std::string>& effectTemplatePaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out;
        for (const OneShot& shot : kOneShots) out.push_back(pathOf(shot.pool));
        for (std::string_view pool : {ePool::TapEffect, ePool::GoldCollectEffect, ePool::UIFishInfoEffect,
                                      ePool::UIFishMarkerEffect})
            out.push_back(pathOf(pool));
        return out;
    }();
    return paths;
}

void registerEffectTemplates() {
    for (const OneShot& shot : kOneShots) {
        const OneShot copy = shot;
        Engine::Templates::registerTemplate(pathOf(shot.pool), [copy] { return makeOneShot(copy); });
    }
    Engine::Templates::registerTemplate(pathOf(ePool::TapEffect), makeTap);
    Engine::Templates::registerTemplate(pathOf(ePool::GoldCollectEffect), makeGold);
    Engine::Templates::registerTemplate(pathOf(ePool::UIFishInfoEffect), makeFishInfo);
    Engine::Templates::registerTemplate(pathOf(ePool::UIFishMarkerEffect), makeMarker);
}
