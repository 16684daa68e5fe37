/*
 * Each Pop event becomes one floating text: onPop passes the event's kind and words to pop, which
 * picks a pool by kind, takes a text from it, places it under this panel and starts it. The
 * subscription made in awake is held in m_subscriptions, and removeListener drops it on destroy or
 * on dispose, whichever comes first.
 */
#include "Scripts/UI/UITriggerText/UITriggerTextPanel.h"

#include <optional>
#include <string_view>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/UI/UITriggerText/UITriggerText.h"

namespace {
std::optional<std::string_view> poolOf(eTriggerText type) {
    switch (type) {
        case eTriggerText::Common: return ePool::UITriggerText;
        case eTriggerText::GoldBonuns: return ePool::UITriggerGoldBonusText;
        case eTriggerText::DontMove: return ePool::UITriggerDontMoveText;
        case eTriggerText::Gold: return ePool::UITriggerGoldText;
        case eTriggerText::PVPScore: return ePool::UITriggerPVPScoreText;
    }
    // The switch has no default, so a value outside the listed kinds lands here and pop gives null
    // for it.
    return std::nullopt;
}
}  // namespace

void UITriggerTextPanel::awake() {
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUITriggerTextEvent::Pop, this, &UITriggerTextPanel::onPop));
}

void UITriggerTextPanel::onDestroy() { removeListener(); }

void UITriggerTextPanel::Dispose(bool disposing) {
    if (disposing) removeListener();
    Corvex::UIPanel::Dispose(disposing);
}

void UITriggerTextPanel::removeListener() {
    m_subscriptions.clear();
}

void UITriggerTextPanel::onPop(UITriggerTextPopEventArgs& args) { pop(args.textType, args.desc); }

UITriggerText* UITriggerTextPanel::pop(eTriggerText textType, const std::string& desc) {
    const auto pool = poolOf(textType);
    if (!pool || !GamePoolManager::initialized()) return nullptr;
    auto* text = GamePoolManager::instance()->pop<UITriggerText>(std::string(*pool));
    if (!text) return nullptr;
    // A pooled text may still carry the parent, place and scale of its last use, so all three are
    // set before it starts.
    text->transform()->setParent(object(), false);
    text->transform()->setLocalPosition(Engine::Vector3::zero());
    text->transform()->setLocalScale(Engine::Vector3::one());
    // The kind has only chosen the pool; Fishing is passed for all of them.
    text->initialize(UITriggerText::Type::Fishing, desc);
    return text;
}

namespace {
const Engine::TemplateFields<UITriggerTextPanel> kTemplateFields =
    Engine::TemplateFields<UITriggerTextPanel>("UITriggerTextPanel");
}  // namespace
