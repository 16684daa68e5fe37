#include "Scripts/UI/UISurvival/UISurvivalPlayingStatus.h"

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/SurvivalEventArgs.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/UI/UISurvival/UISurvivalPlayingStatusContent.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"

namespace {
using Corvex::Events::EventManager;
}  // namespace

void UISurvivalPlayingStatus::awake() {
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eSurvivalEvent::StartRound, this, &UISurvivalPlayingStatus::onLoad));
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eSurvivalEvent::StartSurvival, this, &UISurvivalPlayingStatus::onLoad));
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eSurvivalEvent::EndRound, this, &UISurvivalPlayingStatus::onEndRound));
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eSurvivalEvent::ClearRound, this, &UISurvivalPlayingStatus::onDestroyContent));
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eSurvivalEvent::EndSurvival, this, &UISurvivalPlayingStatus::onDestroyContent));
}

void UISurvivalPlayingStatus::onDestroy() {
    m_subscriptions.clear();
}

void UISurvivalPlayingStatus::start() {
    const UserSurvival& s = User::instance().userSurvival();
    if (s.status() == UserSurvival::eStatus::Playing && !s.isClearRound()) loadContent();
}

void UISurvivalPlayingStatus::loadContent() {
    if (UISurvivalPlayingStatusContent* content = m_content.get()) {
        content->refresh();
        return;
    }
    if (!ResourceManager::initialized()) return;
    auto* content = ResourceManager::instance()->instantiate<UISurvivalPlayingStatusContent>(kContentResourceId, object());
    if (!content) return;
    m_content = Engine::Ref<UISurvivalPlayingStatusContent>(content);
    content->initialize();
}

void UISurvivalPlayingStatus::destroyContent() {
    UISurvivalPlayingStatusContent* content = m_content.get();
    if (!content) return;
    Engine::Object::destroy(content->object());
    m_content = {};
}

namespace {
const Engine::TemplateFields<UISurvivalPlayingStatus> kTemplateFields =
    Engine::TemplateFields<UISurvivalPlayingStatus>("UISurvivalPlayingStatus");
}  // namespace
