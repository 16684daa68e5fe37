#include "Scripts/UI/UITab/UIWindowTabItem.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/UI/UITab/UIWindowTab.h"

namespace {
const Engine::Color kUnselectedLabel{0.0f, 0.0f, 0.0f, 0.3f};
const Engine::Color kSelectedLabel{1.0f, 1.0f, 1.0f, 1.0f};

Engine::CanvasGroup* pageGroup(Engine::Object* page) {
    auto* group = page->getComponent<Engine::CanvasGroup>();
    return group ? group : page->addComponent<Engine::CanvasGroup>();
}
}  // namespace

void UIWindowTabItem::awake() {
    Corvex::Console::check(m_objTabWindow.get() != nullptr, "m_objTabWindow is null");
    Corvex::Console::check(m_textTabName.get() != nullptr, "m_textTabName is null");
    Corvex::Console::check(m_uiMarker.get() != nullptr, "m_uiMarker is null");
    if (Engine::Object* page = m_objTabWindow.get())
        if (auto* rect = page->getComponent<Engine::RectTransform>())
            m_defaultTabWindowPos = rect->anchoredPosition();
}

void UIWindowTabItem::select() {
    if (Engine::Text* label = m_textTabName.get()) {
        label->setColor(kUnselectedLabel);
        Engine::Tweens::color(label, kSelectedLabel, kColorTime).setEase(Engine::Ease::Linear).setUnscaledTime();
    }
    if (Engine::Object* page = m_objTabWindow.get()) {
        page->setActive(true);
        Engine::CanvasGroup* group = pageGroup(page);
        Engine::Tweens::kill(group);
        group->setAlpha(0.0f);
        Engine::Tweens::fade(group, 1.0f, kPageTime).setEase(Engine::Ease::OutQuad).setUnscaledTime();
        if (auto* rect = page->getComponent<Engine::RectTransform>()) {
            rect->setAnchoredPosition({m_defaultTabWindowPos.x, m_defaultTabWindowPos.y - kPageRise});
            Engine::Tweens::anchorPos(rect, m_defaultTabWindowPos, kPageTime)
                .setEase(Engine::Ease::OutQuad)
                .setUnscaledTime();
        }
    }
    auto* bar = dynamic_cast<UIWindowTab*>(tab());
    if (Engine::Text* desc = bar ? bar->textTabDesc() : nullptr) {
        Corvex::Console::check(m_tabDescStringId > 0, "m_tabDescStringId {0}", m_tabDescStringId);
        desc->setText(StringHelper::get(m_tabDescStringId));
    }
}

void UIWindowTabItem::unselect() {
    if (Engine::Text* label = m_textTabName.get()) {
        label->setColor(kSelectedLabel);
        Engine::Tweens::color(label, kUnselectedLabel, kColorTime).setEase(Engine::Ease::Linear).setUnscaledTime();
    }
    if (Engine::Object* page = m_objTabWindow.get()) {
        Engine::CanvasGroup* group = pageGroup(page);
        Engine::Tweens::kill(group);
        group->setAlpha(1.0f);
        Engine::Ref<Engine::Object> pageRef(page);
        Engine::Tweens::fade(group, 0.0f, kPageTime)
            .setEase(Engine::Ease::OutQuad)
            .setUnscaledTime()
            .onComplete([pageRef] {
                if (auto* p = pageRef.get()) p->setActive(false);
            });
    }
}

void UIWindowTabItem::rebuildMarker() {
    Engine::RectTransform* marker = m_uiMarker.get();
    auto* own = object()->getComponent<Engine::RectTransform>();
    if (!marker || !own) return;
    marker->setAnchoredPosition(Engine::Vector2(-0.5f * own->rect().width - 20.0f, -5.0f));
}

namespace {
const Engine::TemplateFields<UIWindowTabItem> kTemplateFields =
    Engine::TemplateFields<UIWindowTabItem>("UIWindowTabItem")
        .field("m_id", static_cast<int UIWindowTabItem::*>(&UIWindowTabItem::m_id))
        .field("m_textTabName", &UIWindowTabItem::m_textTabName)
        .field("m_objTabWindow", &UIWindowTabItem::m_objTabWindow)
        .stringId("m_tabDescStringId", &UIWindowTabItem::m_tabDescStringId)
        .field("m_uiMarker", &UIWindowTabItem::m_uiMarker)
        .method("onClick", &UIWindowTabItem::onClick);
}  // namespace
