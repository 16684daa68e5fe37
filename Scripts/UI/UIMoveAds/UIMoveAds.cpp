/*
 * Fades a button's canvas group in and out and hides it at once when its ad call answers. show and
 * hide switch the button's input first and then share fadeTo, so presses change immediately even
 * while the picture is still fading.
 */
#include "Scripts/UI/UIMoveAds/UIMoveAds.h"

#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"

void UIMoveAds::initialize() { object()->setActive(!User::instance().userInfo().isNoAds()); }

void UIMoveAds::fadeTo(float alpha, bool immediate) {
    Engine::CanvasGroup* group = m_canvasGroup.get();
    if (!group) return;
    // A fade still running would go on writing alpha over the value set below.
    Engine::Tweens::kill(group);
    if (immediate) {
        group->setAlpha(alpha);
        return;
    }
    // The fade starts from the opposite end, not from the current alpha: fading to 0 first jumps
    // to 1.
    group->setAlpha(1.0f - alpha);
    Engine::Tweens::fade(group, alpha, kFadeTime).setEase(Engine::Ease::Linear);
}

void UIMoveAds::show(bool immediate) {
    if (m_btnMoveAds) m_btnMoveAds->setInteractable(true);
    fadeTo(1.0f, immediate);
}

void UIMoveAds::hide(bool immediate) {
    if (m_btnMoveAds) m_btnMoveAds->setInteractable(false);
    fadeTo(0.0f, immediate);
}

void UIMoveAds::onMoveMore() {
    if (!GameAdsManager::initialized()) return;
    // The answer may come after this object is gone, so the callback tests the reference; it
    // ignores the bool and hides either way.
    Engine::Ref<UIMoveAds> self(this);
    GameAdsManager::instance()->showAds(eAdsSystem::MoveMore, [self](bool) {
        if (self) self->hide(true);
    });
}

namespace {
const Engine::TemplateFields<UIMoveAds> kTemplateFields = Engine::TemplateFields<UIMoveAds>("UIMoveAds")
                                                               .field("m_canvasGroup", &UIMoveAds::m_canvasGroup)
                                                               .field("m_btnMoveAds", &UIMoveAds::m_btnMoveAds)
                                                               .method("onMoveMore", &UIMoveAds::onMoveMore);
}  // namespace
