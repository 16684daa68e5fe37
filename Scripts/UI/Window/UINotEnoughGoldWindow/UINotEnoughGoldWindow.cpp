/*
 * Keeps one ad button in step with a cool-down held elsewhere, and pays gold for a watched ad.
 * refreshAdsButtons decides between hidden, dimmed, loading and ready; initialize calls it, and
 * showRemainTime, polled by update, calls it again once the cool-down is gone. A press goes
 * through onAdsGold to the ad manager, whose callback closes the window and pays through
 * grantFreeGold. Callbacks hold a Ref, not a bare pointer, since the window can go while an ad
 * loads or plays.
 */
#include "Scripts/UI/Window/UINotEnoughGoldWindow/UINotEnoughGoldWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/Time/TextFormat.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/AdsTables.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Window/ShopFreeGoldHelper.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
// The quoted names are those the template uses, so renaming a member leaves its string as it is.
// The fields are public because their addresses are taken here, outside the class.
const Engine::TemplateFields<UINotEnoughGoldWindow> kTemplateFields =
    Engine::TemplateFields<UINotEnoughGoldWindow>("UINotEnoughGoldWindow")
        .base<UIGameWindow>()
        .field("m_textAdsRemainTime", &UINotEnoughGoldWindow::m_textAdsRemainTime)
        .field("m_textReward", &UINotEnoughGoldWindow::m_textReward)
        .field("m_textDesc", &UINotEnoughGoldWindow::m_textDesc)
        .field("m_objAdsButton", &UINotEnoughGoldWindow::m_objAdsButton)
        .field("m_objAdsLoadingPanel", &UINotEnoughGoldWindow::m_objAdsLoadingPanel)
        .field("m_objYesButton", &UINotEnoughGoldWindow::m_objYesButton)
        .field("m_objNoButton", &UINotEnoughGoldWindow::m_objNoButton)
        .field("m_objConfirmButton", &UINotEnoughGoldWindow::m_objConfirmButton)
        .method("onClickYes", &UINotEnoughGoldWindow::onClickYes)
        .method("onAdsGold", &UINotEnoughGoldWindow::onAdsGold);

constexpr int kFreeGoldAds = static_cast<int>(eAdsSystem::ShopFreeGold);

const AdsSystemRow* freeGoldAds() {
    return UserTimeSupport::findRow<AdsSystemTable>(eTable::AdsSystem, kFreeGoldAds);
}

// Two lookups in a row: the ad row gives a reward id, which gives the reward row. Null when either
// row is missing, so callers test the one pointer.
const RewardRow* freeGoldReward() {
    const AdsSystemRow* ads = freeGoldAds();
    return ads ? UserTimeSupport::findRow<RewardTable>(eTable::Reward, ads->rewardId) : nullptr;
}

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}
}  // namespace

// Asked afresh on every use and not kept in the window: a work that is gone is how showRemainTime
// learns that the wait is over.
ScheduleWork* UINotEnoughGoldWindow::coolDownWork() { return ShopFreeGoldHelper::coolDownWork(kFreeGoldAds); }

void UINotEnoughGoldWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_textAdsRemainTime.empty(), "UINotEnoughGoldWindow m_textAdsRemainTime is null");
    Corvex::Console::check(!m_textReward.empty(), "UINotEnoughGoldWindow m_textReward is null");
    Corvex::Console::check(!m_textDesc.empty(), "UINotEnoughGoldWindow m_textDesc is null");
    Corvex::Console::check(!m_objAdsButton.empty(), "UINotEnoughGoldWindow m_objAdsButton is null");
    Corvex::Console::check(!m_objAdsLoadingPanel.empty(), "UINotEnoughGoldWindow m_objAdsLoadingPanel is null");
    Corvex::Console::check(!m_objYesButton.empty(), "UINotEnoughGoldWindow m_objYesButton is null");
    Corvex::Console::check(!m_objNoButton.empty(), "UINotEnoughGoldWindow m_objNoButton is null");
    Corvex::Console::check(!m_objConfirmButton.empty(), "UINotEnoughGoldWindow m_objConfirmButton is null");
}

void UINotEnoughGoldWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    auto* data = dynamic_cast<UINotEnoughGoldWindowCreateData*>(&createData);
    // Create data of another type counts as a shortage of 0 instead of failing.
    const long long missing = data ? data->notEnoughGold : 0;
    setText(m_textDesc, StringHelper::get(kTextNotEnough, {ExtensionHelper::longComma(missing)}) + "\n" +
                            StringHelper::get(kTextGoToShop));
    // The pay-out is a range: with minCount 100 and maxCount 300 the text reads "100~300".
    if (const RewardRow* reward = freeGoldReward()) {
        setText(m_textReward, Engine::TextFormat::format("{0}~{1}", ExtensionHelper::intComma(reward->minCount),
                                                                    ExtensionHelper::intComma(reward->maxCount)));
    } else {
        Corvex::Console::error("UINotEnoughGoldWindow: AdsSystem row {0} names no reward", kFreeGoldAds);
        setText(m_textReward, "");
    }
    refreshAdsButtons();
}

void UINotEnoughGoldWindow::onEnable() {
    // A wait for an ad cut short while hidden starts again.
    if (Engine::Object* loading = m_objAdsLoadingPanel.get(); loading && loading->activeSelf()) refreshAdsButtons();
    m_isCounting = coolDownWork() != nullptr;
    // showRemainTime returns at once when nothing is counting, so leftover text has to be cleared
    // here.
    if (!m_isCounting) setText(m_textAdsRemainTime, "");
    showRemainTime();
}

// Only the wait is dropped; the loading panel stays active, and onEnable reads that as the sign to
// start the wait again.
void UINotEnoughGoldWindow::onDisable() {
    m_isCounting = false;
    stopWaitingForAd();
}

void UINotEnoughGoldWindow::update() {
    UIGameWindow::update();
    showRemainTime();
}

void UINotEnoughGoldWindow::showRemainTime() {
    if (!m_isCounting) return;
    if (ScheduleWork* work = coolDownWork()) {
        setText(m_textAdsRemainTime, TimeHelper::timeSpan_MMSS(work->RemainingTime()));
        return;
    }
    // The flag drops first, so the refresh runs once per cool-down and later updates return at the
    // top. The refresh then takes the button out of its dimmed state.
    m_isCounting = false;
    setText(m_textAdsRemainTime, "");
    refreshAdsButtons();
}

void UINotEnoughGoldWindow::stopWaitingForAd() {
    if (GameAdsManager::initialized()) GameAdsManager::instance()->stopRewardLoaded(this);
}

void UINotEnoughGoldWindow::refreshAdsButtons() {
    // Each refresh starts with no wait and no loading panel, so a repeated call does not add a
    // second registration for this window.
    stopWaitingForAd();
    ExtensionHelper::setActive(m_objAdsLoadingPanel.get(), false);
    if (User::instance().userInfo().isNoAds()) {
        ExtensionHelper::setActive(m_objAdsButton.get(), false);
        return;
    }
    ExtensionHelper::setActive(m_objAdsButton.get(), true);
    // Dimmed while the cool-down runs: a touch then gives nothing.
    const bool coolingDown = coolDownWork() != nullptr;
    if (Engine::Object* button = m_objAdsButton.get()) {
        if (auto* b = button->getComponent<Engine::Button>()) b->setInteractable(!coolingDown);
        if (auto* image = button->getComponent<Engine::Image>()) {
            // The colour is taken once, before the first tint. Read again during a cool-down it
            // would be kCoolDownButtonColor, and the button would stay dimmed for good.
            if (!m_hasAdsButtonColor) {
                m_adsButtonColor = image->color();
                m_hasAdsButtonColor = true;
            }
            image->setColor(coolingDown ? kCoolDownButtonColor : m_adsButtonColor);
        }
    }
    // In a cool-down, or without an ad manager, the button stays visible and no load is asked for.
    // Past this line the loading panel takes its place until the manager answers.
    if (coolingDown || !GameAdsManager::initialized()) return;
    ExtensionHelper::setActive(m_objAdsButton.get(), false);
    ExtensionHelper::setActive(m_objAdsLoadingPanel.get(), true);
    Engine::Ref<UINotEnoughGoldWindow> self(this);
    GameAdsManager::instance()->asyncRewardLoaded(this, [self](GameAdsManager::eAdsLoadResult) {
        // Whatever the answer, the button comes back; a refused ad says why when it is pressed.
        UINotEnoughGoldWindow* window = self.get();
        if (!window) return;
        ExtensionHelper::setActive(window->m_objAdsButton.get(), true);
        ExtensionHelper::setActive(window->m_objAdsLoadingPanel.get(), false);
    });
}

void UINotEnoughGoldWindow::onClickYes() {
    if (isClosing() || !GameUIManager::initialized()) return;
    GameUIManager* ui = GameUIManager::instance();
    if (ui->isOpenedByPath(eWindow::ShopWindow)) {
        // The shop lies beneath this window: closing it goes back there. Its tab bar comes with the shop's
        // own screen, which picks the offers tab itself.
        onClose();
        return;
    }
    // The shop closes every other window, this one included.
    UIShopWindowCreateData data;
    data.tabType = static_cast<int>(eShopTab::Special);
    ui->openShopWindow(data);
}

void UINotEnoughGoldWindow::onAdsGold() {
    // The cool-down is tested again here because it is shared: the shop may have started it since
    // the last refresh.
    if (isClosing() || m_isAdsShowing || coolDownWork()) return;
    if (!GameAdsManager::initialized()) {
        Corvex::Console::error("UINotEnoughGoldWindow: no ad manager for free gold");
        refreshAdsButtons();
        return;
    }
    // Raised before the call: if the callback ran at once, raising it afterwards would leave it
    // set and block every later press.
    m_isAdsShowing = true;
    Engine::Ref<UINotEnoughGoldWindow> self(this);
    GameAdsManager::instance()->showAds(eAdsSystem::ShopFreeGold, [self](bool shown) {
        UINotEnoughGoldWindow* window = self.get();
        if (window) window->m_isAdsShowing = false;
        if (!shown) {
            if (window) window->refreshAdsButtons();
            return;
        }
        if (window) window->onCloseImmediate();
        // A watched ad pays even when the window went while it played.
        grantFreeGold();
    });
}

// Static and free of window state, as it also runs after the window is gone. The rows are looked
// up again, and a missing one pays nothing.
void UINotEnoughGoldWindow::grantFreeGold() {
    const RewardRow* reward = freeGoldReward();
    if (!reward) {
        Corvex::Console::error("UINotEnoughGoldWindow: AdsSystem row {0} or its reward is missing", kFreeGoldAds);
        return;
    }
    // The shop's free-gold row pays the same way, on the same cool-down.
    ShopFreeGoldHelper::grant(kFreeGoldAds, *reward);
}

void UINotEnoughGoldWindow::Dispose(bool disposing) {
    if (disposing) stopWaitingForAd();
    UIGameWindow::Dispose(disposing);
}
