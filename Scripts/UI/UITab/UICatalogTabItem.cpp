#include "Scripts/UI/UITab/UICatalogTabItem.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/UI/UITab/UICatalogTab.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCatalog.h"

namespace {
Engine::CanvasGroup* pageGroup(Engine::Object* page) {
    auto* group = page->getComponent<Engine::CanvasGroup>();
    return group ? group : page->addComponent<Engine::CanvasGroup>();
}
}  // namespace

void UICatalogTabItem::awake() {
    Corvex::Console::check(m_imgButton.get() != nullptr, "m_imgButton is null");
    Corvex::Console::check(m_objScrollView.get() != nullptr, "m_objScrollView is null");
    Corvex::Console::check(m_imgIcon.get() != nullptr, "m_imgIcon is null");
}

void UICatalogTabItem::select() {
    if (Engine::Object* page = m_objScrollView.get()) {
        page->setActive(true);
        Engine::CanvasGroup* group = pageGroup(page);
        Engine::Tweens::kill(group);
        group->setAlpha(0.0f);
        Engine::Tweens::fade(group, 1.0f, kPageTime).setEase(Engine::Ease::OutQuad).setUnscaledTime();
    }
    auto* bar = dynamic_cast<UICatalogTab*>(tab());
    if (!bar) return;
    if (auto* button = m_imgButton.get()) button->setColor(bar->selectButtonColor());
    if (auto* icon = m_imgIcon.get()) icon->setColor(bar->selectIconColor());
    if (Engine::Text* count = bar->textCount()) {
        const User& user = User::instance();
        if (!user.isInitialized()) return;
        const UserCatalog& catalog = user.userCatalog();
        const bool fish = m_catalogTab == eCatalogTab::Fish;
        const int have = fish ? catalog.fishCount() : catalog.decoCount();
        const int max = fish ? catalog.maxFishCount() : catalog.maxDecoCount();
        count->setText(std::to_string(have) + "/" + std::to_string(max));
    }
}

void UICatalogTabItem::unselect() {
    if (Engine::Object* page = m_objScrollView.get()) {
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
    auto* bar = dynamic_cast<UICatalogTab*>(tab());
    if (!bar) return;
    if (auto* button = m_imgButton.get()) button->setColor(bar->unselectButtonColor());
    if (auto* icon = m_imgIcon.get()) icon->setColor(bar->unselectIconColor());
}

namespace {
const Engine::TemplateFields<UICatalogTabItem> kTemplateFields =
    Engine::TemplateFields<UICatalogTabItem>("UICatalogTabItem")
        .field("m_id", static_cast<int UICatalogTabItem::*>(&UICatalogTabItem::m_id))
        .field("m_objScrollView", &UICatalogTabItem::m_objScrollView)
        .field("m_imgButton", &UICatalogTabItem::m_imgButton)
        .field("m_imgIcon", &UICatalogTabItem::m_imgIcon)
        .field("m_catalogTab", &UICatalogTabItem::m_catalogTab)
        .method("onClick", &UICatalogTabItem::onClick);
}  // namespace
