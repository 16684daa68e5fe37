/*
 * Runs one player's emoticon bubble from the event to the timed hide. onEvent() drops events for
 * another player and passes the rest to show() or hide(). show() finds the row, clears what is
 * showing, pops in the bubble, takes an item from its pool and starts a delayed hide(). The row is
 * looked up before anything is cleared, so an unknown id changes nothing. m_emoticonItem holds the
 * one item in use, and releaseItem() gives it up.
 */
#include "Scripts/UI/Profile/UIEmoticon.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/UI/Profile/ProfileRows.h"
#include "Scripts/UI/Profile/UIEmoticonItem.h"

namespace {
using Corvex::Events::EventManager;
}  // namespace

void UIEmoticon::awake() {
    Corvex::Console::check(static_cast<bool>(m_content.get()), "m_content is null");
    Corvex::Console::check(static_cast<bool>(m_bubblePanel.get()), "m_bubblePanel is null");
    // The empty check keeps a second awake() from subscribing again, which would run show() twice
    // for one event.
    if (m_subscriptions.empty()) {
        m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUIEmoticonEvent::Show, this, &UIEmoticon::onEvent));
        m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUIEmoticonEvent::Hide, this, &UIEmoticon::onEvent));
    }
    if (Engine::RectTransform* bubble = m_bubblePanel.get()) bubble->object()->setActive(false);
}

void UIEmoticon::onEvent(UIEmoticonEventArgs& args) {
    if (args.playerType != m_playerType) return;
    if (args.type == eUIEmoticonEvent::Show) show(args.emoticonId);
    else if (args.type == eUIEmoticonEvent::Hide) hide();
}

UIEmoticonItem* UIEmoticon::takeItem(int resId) {
    const GameTableManager& tables = GameTableManager::instance();
    const std::string poolName = tables.getResourceFileName(resId);
    if (poolName.empty()) return nullptr;
    GamePoolManager* pools = GamePoolManager::instance();
    // Pools are found by the resource's file name but created from its full path, so the pop below
    // relies on the new pool being known under that same file name.
    if (!pools->existPool(poolName)) {
        // Not in the game's pool list: made here once, so a missing entry costs a warning, not the emoticon.
        Corvex::Console::warning("UIEmoticon: pool {0} is not in the pool list, made on first use", poolName);
        if (!pools->createPool(tables.getResourceFullPath(resId), 0, -1, true, false)) return nullptr;
    }
    auto* item = pools->pop<UIEmoticonItem>(poolName);
    if (!item) Corvex::Console::error("UIEmoticon: pool {0} gave no UIEmoticonItem", poolName);
    return item;
}

void UIEmoticon::show(int emoticonId) {
    const EmoticonRow* row = ProfileRows::emoticon(emoticonId, "UIEmoticon");
    if (!row) return;
    // A pending hide belongs to what showed before.
    stopAllRoutines();
    // releaseItem() returns early when no item is held, so it cannot replace the stop above: after
    // a show at 0 s that got no item, a new one at 1.5 s would be hidden by the old timer at 2 s.
    releaseItem();
    GameServices::playSound({kShowSound, SoundType::SE, 0.0f, 0.0f, false, 3});
    if (Engine::RectTransform* bubble = m_bubblePanel.get()) {
        bubble->object()->setActive(true);
        Engine::Transform* t = bubble->object()->transform();
        // A pop still running from an earlier show would go on writing the scale, so it ends
        // before the reset to 0.
        Engine::Tweens::kill(t, false);
        t->setLocalScale({0.0f, 0.0f, 0.0f});
        Engine::Tweens::scale(t, 1.0f, kBubbleTime).setEase(Engine::Ease::OutQuad).setUnscaledTime();
    }
    // Without an item the bubble still opens, empty, and the hide below is still scheduled.
    if (UIEmoticonItem* item = takeItem(row->resId)) {
        if (Engine::RectTransform* content = m_content.get()) item->object()->setParent(content->object(), false);
        Engine::Transform* t = item->object()->transform();
        // Set after the parenting because both values are relative to the parent, and a pooled
        // item may carry others from its last use.
        t->setLocalPosition({0.0f, 0.0f, 0.0f});
        t->setLocalScale({1.0f, 1.0f, 1.0f});
        m_emoticonItem = item;
        item->play();
    }
    m_isShowing = true;
    // The delayed action holds a Ref instead of this, so it does nothing if the bubble is gone by
    // then.
    Engine::Ref<UIEmoticon> self(this);
    startRoutine(Corvex::RoutineHelper::coDelayAction(kShowTime, [self] {
        if (UIEmoticon* emoticon = self.get()) emoticon->hide();
    }));
}

void UIEmoticon::hide() {
    if (Engine::RectTransform* bubble = m_bubblePanel.get()) bubble->object()->setActive(false);
    releaseItem();
    m_isShowing = false;
}

void UIEmoticon::releaseItem() {
    UIEmoticonItem* item = m_emoticonItem.get();
    if (!item) return;
    // A pending hide belongs to the item that goes now.
    stopAllRoutines();
    // Cleared before Dispose(), so this bubble no longer points at the item while it is being
    // given up.
    m_emoticonItem.reset();
    item->Dispose();
}

void UIEmoticon::stopListening() {
    m_subscriptions.clear();
}

void UIEmoticon::Dispose(bool disposing) {
    // Clearing an empty list does nothing, so Dispose() and onDestroy() may both run, in either
    // order.
    if (disposing) stopListening();
    Corvex::DisposableBehaviour::Dispose(disposing);
}

void UIEmoticon::onDestroy() { stopListening(); }

namespace {
const Engine::TemplateFields<UIEmoticon> kTemplateFields = Engine::TemplateFields<UIEmoticon>("UIEmoticon")
                                                                .field("m_playerType", &UIEmoticon::m_playerType)
                                                                .field("m_bubblePanel", &UIEmoticon::m_bubblePanel)
                                                                .field("m_content", &UIEmoticon::m_content);
}  // namespace
