/*
 * Carries the rod offer from its opening state to its done state. initialize resets the view and
 * picks the buttons, and refresh fills the labels from the user's rod. The gold path in onUpgrade
 * and the ad path in onAdsUpgrade both raise the rod first and then go through finishUpgrade while
 * the window exists. They share m_done: finishUpgrade sets it, both paths stop when they see it,
 * and initialize clears it. The window keeps no copy of level, power or price, so refresh has to
 * run again after the rod changes.
 */
#include "Scripts/UI/Window/UIRodUpgradeWindow/UIRodUpgradeWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TextFormat.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/UI/LayoutGroup/UIUpgradeLayoutGroup.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserRod.h"

namespace {
using W = UIRodUpgradeWindow;
// The quoted names are the keys under which a template finds the members and handlers, so a member
// renamed here needs its string kept. "onClose" leads to onCloseOffer, which takes no argument and
// supplies the end callback itself.
const Engine::TemplateFields<W> kTemplateFields = Engine::TemplateFields<W>("UIRodUpgradeWindow")
                                                      .base<UIGameWindow>()
                                                      .field("m_imgIcon", &W::m_imgIcon)
                                                      .field("m_textName", &W::m_textName)
                                                      .field("m_textLevel", &W::m_textLevel)
                                                      .field("m_textValue", &W::m_textValue)
                                                      .field("m_textValueName", &W::m_textValueName)
                                                      .field("m_textPrice", &W::m_textPrice)
                                                      .field("m_objUpgradeDesc", &W::m_objUpgradeDesc)
                                                      .field("m_objUpgradeCompleteDesc", &W::m_objUpgradeCompleteDesc)
                                                      .field("m_objUpgradeEffect", &W::m_objUpgradeEffect)
                                                      .field("m_btnAdsUpgrade", &W::m_btnAdsUpgrade)
                                                      .field("m_btnUpgrade", &W::m_btnUpgrade)
                                                      .field("m_btnOk", &W::m_btnOk)
                                                      .method("onUpgrade", &W::onUpgrade)
                                                      .method("onAdsUpgrade", &W::onAdsUpgrade)
                                                      .method("onClose", &W::onCloseOffer);

// Text ids for StringHelper: the rod's name and the caption beside its power.
constexpr int kRodName = 2101;
constexpr int kRodValueName = 2007;

// A label the template left empty is skipped.
void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}
}  // namespace

void UIRodUpgradeWindow::awake() {
    UIGameWindow::awake();
    using Corvex::Console;
    // The three buttons are checked here; the labels and the effect are not, and setText and
    // showEffect pass over an empty one.
    Console::check(!m_btnUpgrade.empty(), "UIRodUpgradeWindow m_btnUpgrade is null");
    Console::check(!m_btnAdsUpgrade.empty(), "UIRodUpgradeWindow m_btnAdsUpgrade is null");
    Console::check(!m_btnOk.empty(), "UIRodUpgradeWindow m_btnOk is null");
}

void UIRodUpgradeWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    // From here on initialize undoes what finishUpgrade did: the flag, the two descriptions and
    // the buttons. Without it an instance opened again would start in its done state and refuse
    // both upgrades.
    m_done = false;
    HudSupport::setActive(m_objUpgradeDesc, true);
    HudSupport::setActive(m_objUpgradeCompleteDesc, false);
    HudSupport::setActive(m_objUpgradeEffect, false);
    // A user without ads gets no ad offer. The gold button then stands alone, so its x goes to 0
    // while its y stays as the template placed it.
    if (User::instance().userInfo().isNoAds()) {
        HudSupport::setActive(m_btnAdsUpgrade, false);
        HudSupport::setActive(m_btnUpgrade, true);
        if (Engine::Button* b = m_btnUpgrade.get())
            if (auto* rect = b->object()->getComponent<Engine::RectTransform>())
                rect->setAnchoredPosition({0.0f, rect->anchoredPosition().y});
    } else {
        HudSupport::setActive(m_btnAdsUpgrade, true);
        HudSupport::setActive(m_btnUpgrade, true);
    }
    HudSupport::setActive(m_btnOk, false);
    HudSupport::setSprite(m_imgIcon.get(), std::string(eSprite::IconRod));
    setText(m_textName, StringHelper::get(kRodName));
    refresh();
}

// Reads the rod afresh, so the same code serves the opening and the view after an upgrade.
void UIRodUpgradeWindow::refresh() {
    UIGameWindow::refresh();
    const UserRod& rod = User::instance().userRod();
    setText(m_textLevel, "Lv " + std::to_string(rod.level()));
    setText(m_textValueName, StringHelper::get(kRodValueName));
    setText(m_textValue, Engine::TextFormat::format("{0}", rod.power()));
    setText(m_textPrice, ExtensionHelper::intComma(rod.upgradePrice()));
}

// The effect is switched off before it is switched on, so one that is still active from an earlier
// call starts over.
void UIRodUpgradeWindow::showEffect() {
    if (Engine::Object* effect = m_objUpgradeEffect.get()) {
        effect->setActive(false);
        effect->setActive(true);
    }
}

// The gold path. A done or closing window and a rod at its top level end it without a word; too
// little gold opens the not-enough-gold window with the missing amount and leaves this offer open.
void UIRodUpgradeWindow::onUpgrade() {
    if (m_done || isClosing()) return;
    UserRod& rod = User::instance().userRod();
    if (rod.isMaxLevel()) return;
    // Read once, before the upgrade moves the rod to another level: the check, the missing amount
    // and the payment all have to use the same number.
    const int price = rod.upgradePrice();
    UserCurrency& currency = User::instance().userCurrency();
    if (!currency.canDecreaseGold(price)) {
        if (GameUIManager* ui = HudSupport::ui()) ui->openNotEnoughGoldWindow(UpgradeSupport::missingGold(price));
        return;
    }
    showEffect();
    // Pay, upgrade, then finish: finishUpgrade redraws the labels and checks the markers, so both
    // the gold and the rod must have changed by then.
    currency.decreaseGold(price);
    rod.upgrade();
    finishUpgrade();
}

void UIRodUpgradeWindow::onAdsUpgrade() {
    if (m_done || isClosing()) return;
    // The callback holds a reference and not the bare pointer, because the window can be gone by
    // the time the ad ends; get() then gives null.
    Engine::Ref<UIRodUpgradeWindow> self(this);
    UpgradeSupport::showUpgradeAds([self] {
        UIRodUpgradeWindow* window = self.get();
        UserRod& rod = User::instance().userRod();
        // The top level is tested in the callback and not before the ad, because the rod may have
        // been upgraded while the ad played.
        if (rod.isMaxLevel()) return;
        // A watched ad upgrades even when the window went while it played.
        if (window && window->m_done) return;
        rod.upgrade();
        // With no window left there is no view to change, so what remains of finishUpgrade is the
        // sound and the markers.
        if (!window) {
            UpgradeSupport::playUpgradeSound();
            UpgradeSupport::checkAllMarkers();
            return;
        }
        window->finishUpgrade();
        window->showEffect();
    });
}

// Expects the rod to be upgraded already. It is the one place that sets m_done, which closes both
// upgrade paths for this opening.
void UIRodUpgradeWindow::finishUpgrade() {
    m_done = true;
    UpgradeSupport::playUpgradeSound();
    UpgradeSupport::checkAllMarkers();
    HudSupport::setActive(m_objUpgradeDesc, false);
    HudSupport::setActive(m_objUpgradeCompleteDesc, true);
    HudSupport::setActive(m_btnAdsUpgrade, false);
    HudSupport::setActive(m_btnUpgrade, false);
    HudSupport::setActive(m_btnOk, true);
    // The labels still show the rod before the upgrade, so they are filled again; the price label
    // now holds what upgradePrice gives at the new level.
    refresh();
}

void UIRodUpgradeWindow::onCloseOffer() { onClose([] {}); }
