/*
 * Picks an icon by language and shows or hides the bubble through its canvas group, leaving the
 * object itself active. Callers ask through setActive, which applies the ownership, tutorial and
 * game-type conditions before show touches the group. A click opens the shop window.
 */
#include "Scripts/UI/UINoAdsBubble/UINoAdsBubble.h"

#include <string>

#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Constant/eLanguage.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"

void UINoAdsBubble::awake() {
    const bool jp = GameSettings::instance().app().language == eLanguage::Jp;
    HudSupport::setSprite(m_imgIcon.get(), std::string(jp ? eSprite::IconNoadsJp : eSprite::IconNoads));
}

void UINoAdsBubble::setActive(bool active) {
    // These two conditions outrank the caller: a no-ads user, or one who has not completed the
    // tutorial, gets a hidden bubble even for setActive(true).
    if (User::instance().userInfo().isNoAds() || !HudSupport::isTutorialCompleted(kNoAdsTutorial)) {
        show(false);
        return;
    }
    show(active && HudSupport::gameType() != eGameType::SingleEventMap);
}

void UINoAdsBubble::show(bool shown) {
    Engine::CanvasGroup* group = m_canvasGroup.get();
    if (!group) return;
    const float target = shown ? 1.0f : 0.0f;
    // An exact float comparison works here because show writes nothing but 0 and 1.
    if (group->alpha() == target) return;
    group->setAlpha(target);
    group->setBlocksRaycasts(shown);
    group->setInteractable(shown);
}

void UINoAdsBubble::onClick() {
    if (GameUIManager* ui = HudSupport::ui()) {
        UIGameWindowCreateData data;
        ui->openShopWindow(data);
    }
}

namespace {
const Engine::TemplateFields<UINoAdsBubble> kTemplateFields = Engine::TemplateFields<UINoAdsBubble>("UINoAdsBubble")
                                                                   .field("m_canvasGroup", &UINoAdsBubble::m_canvasGroup)
                                                                   .field("m_imgIcon", &UINoAdsBubble::m_imgIcon)
                                                                   .method("onClick", &UINoAdsBubble::onClick);
}  // namespace
