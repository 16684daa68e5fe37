/*
 * Draws one option item as a row and handles its equip, unequip, gold purchase and ad purchase.
 * All of it hangs on m_tableId: initialize sets it, row() turns it into table data, and an id of 0
 * makes the row inert. refresh() rebuilds the whole display, while update() runs only as long as
 * m_canUpdate is set and shows the ad cool-down ticking. Purchases change the purse and the
 * player's items first and then raise an event that makes the list refresh every row of that
 * ability. The ad purchase is split in two: onAdsBuy checks and shows the ad, and grantAdsBuy pays
 * and hands over.
 */
#include "Scripts/UI/LayoutGroup/UIOptionItemLayoutGroupItem.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Table/AdsTables.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserOptionItem.h"

namespace {
// The four methods are registered by name because nothing in this class calls them; they are the
// row's button actions.
const Engine::TemplateFields<UIOptionItemLayoutGroupItem> kTemplateFields =
    Engine::TemplateFields<UIOptionItemLayoutGroupItem>("UIOptionItemLayoutGroupItem")
        .field("m_imgItemIcon", &UIOptionItemLayoutGroupItem::m_imgItemIcon)
        .field("m_textCount", &UIOptionItemLayoutGroupItem::m_textCount)
        .field("m_textName", &UIOptionItemLayoutGroupItem::m_textName)
        .field("m_textDesc", &UIOptionItemLayoutGroupItem::m_textDesc)
        .field("m_btnEquip", &UIOptionItemLayoutGroupItem::m_btnEquip)
        .field("m_cgEquipButton", &UIOptionItemLayoutGroupItem::m_cgEquipButton)
        .field("m_btnUnequip", &UIOptionItemLayoutGroupItem::m_btnUnequip)
        .field("m_btnBuy", &UIOptionItemLayoutGroupItem::m_btnBuy)
        .field("m_textPrice", &UIOptionItemLayoutGroupItem::m_textPrice)
        .field("m_textBuyCount", &UIOptionItemLayoutGroupItem::m_textBuyCount)
        .field("m_imgDefaultPanel", &UIOptionItemLayoutGroupItem::m_imgDefaultPanel)
        .field("m_objEquippedPanel", &UIOptionItemLayoutGroupItem::m_objEquippedPanel)
        .field("m_objNewPanel", &UIOptionItemLayoutGroupItem::m_objNewPanel)
        .field("m_btnAds", &UIOptionItemLayoutGroupItem::m_btnAds)
        .field("m_objAdsPrice", &UIOptionItemLayoutGroupItem::m_objAdsPrice)
        .field("m_imgAdsItemIcon", &UIOptionItemLayoutGroupItem::m_imgAdsItemIcon)
        .field("m_textAdsBuyCount", &UIOptionItemLayoutGroupItem::m_textAdsBuyCount)
        .field("m_textAdsPrice", &UIOptionItemLayoutGroupItem::m_textAdsPrice)
        .field("m_textAdsRemainTime", &UIOptionItemLayoutGroupItem::m_textAdsRemainTime)
        .field("m_objAdsLoadingCircle", &UIOptionItemLayoutGroupItem::m_objAdsLoadingCircle)
        .method("onEquip", &UIOptionItemLayoutGroupItem::onEquip)
        .method("onUnequip", &UIOptionItemLayoutGroupItem::onUnequip)
        .method("onBuy", &UIOptionItemLayoutGroupItem::onBuy)
        .method("onAdsBuy", &UIOptionItemLayoutGroupItem::onAdsBuy);

// A part the template leaves unset is skipped, so callers needn't test each one.
void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}

template <class C>
void show(const Engine::Ref<C>& ref, bool active) {
    if (C* c = ref.get()) ExtensionHelper::setActive(c->object(), active);
}
// Chosen over the template above for a plain object, which is switched itself instead of through a
// component's owner.
void show(const Engine::Ref<Engine::Object>& ref, bool active) { ExtensionHelper::setActive(ref.get(), active); }

bool activeSelf(const Engine::Ref<Engine::Object>& ref) {
    Engine::Object* o = ref.get();
    return o && o->activeSelf();
}

UserOptionItem& options() { return User::instance().userOptionItem(); }
bool isNoAds() { return User::instance().userInfo().isNoAds(); }
bool inMatch() { return HudSupport::gameType() == eGameType::PVP; }

const AdsSystemRow* itemDoubleAds() {
    return HudSupport::row<AdsSystemTable>(eTable::AdsSystem, static_cast<int>(eAdsSystem::ItemDouble));
}
// A missing table row counts as 0, which refreshTime treats as having no cool-down at all.
int coolDownSeconds() {
    const AdsSystemRow* ads = itemDoubleAds();
    return ads ? ads->intervalTime : 0;
}

// How many one gold purchase gives: a double pack with no-ads, except for hooks.
int goldBuyCount(eAbilityType type) { return isNoAds() && type != eAbilityType::BaitGrade ? 2 : 1; }

// The distance between the price and the purse, without overflow for any pair.
long long missingGold(long long price, long long gold) {
    // Always takes the smaller from the larger, so the order of the arguments doesn't matter: a
    // price of 500 against 120 gold gives 380.
    const long long diff = price > gold ? price - gold : gold - price;
    return diff;
}
}  // namespace

// The cool-down is kept per item by the scheduler, not by the row, so it carries on when the row
// is hidden or reused. A work that has ended counts as none, so a non-null result means the item
// is still cooling down.
ScheduleWork* UIOptionItemLayoutGroupItem::coolDownWork(int tableId) {
    if (tableId <= 0 || !GameSchedulerManager::initialized()) return nullptr;
    ScheduleWork* work = GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AdsShopItem, tableId);
    return work && !work->IsEnd() ? work : nullptr;
}

// An empty name means that the purchase isn't logged; logEvent tests for it.
const char* UIOptionItemLayoutGroupItem::purchaseEventName(const OptionItemRow& row) {
    switch (row.eAbilityType) {
        case eAbilityType::BaitGuard:
            return eAnalyticsEvent::EventBuyBaitGuard;
        case eAbilityType::HideBait:
            return eAnalyticsEvent::EventBuyHideBait;
        case eAbilityType::BaitGrade: {
            // Converting infinity or a value that isn't a number to int is undefined, so those are
            // turned away first.
            if (!std::isfinite(row.abilityValue)) return "";
            // The fraction is cut off, so 2.9 counts as grade 2.
            switch (static_cast<int>(std::trunc(row.abilityValue))) {
                case 3: return eAnalyticsEvent::EventBuyBaitGrade3;
                case 2: return eAnalyticsEvent::EventBuyBaitGrade2;
                case 1: return eAnalyticsEvent::EventBuyBaitGrade1;
                default: return "";
            }
        }
        case eAbilityType::Sinker:
            // Sinkers are told apart by their icon's name, so renaming an icon in the table also
            // stops the event for that item.
            if (row.spriteName == "icon_item_sinker_01") return eAnalyticsEvent::EventBuySinker1;
            if (row.spriteName == "icon_item_sinker_02") return eAnalyticsEvent::EventBuySinker2;
            return "";
        default:
            return "";
    }
}

// An id of 0 is the normal state of an unbound row and gives null silently; only a positive id
// without table data is reported as an error.
const OptionItemRow* UIOptionItemLayoutGroupItem::row() const {
    if (m_tableId <= 0) return nullptr;
    const OptionItemRow* r = HudSupport::row<OptionItemTable>(eTable::OptionItem, m_tableId);
    if (!r) Corvex::Console::error("UIOptionItemLayoutGroupItem: no OptionItem row {0}", m_tableId);
    return r;
}

void UIOptionItemLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UIOptionItemLayoutGroupItemCreateData*>(createData);
    // Data of another type leaves the row unbound, and refresh() then only hides the
    // state-dependent parts.
    m_tableId = data ? data->tableId : 0;
    // A pooled object brings its old state along; a flag left set would block onAdsBuy.
    m_isAdsShowing = false;
    // The marker stands for an item owned but never equipped yet.
    show(m_objNewPanel, m_tableId > 0 && !options().isNewAcquired(m_tableId) && options().getCount(m_tableId) > 0);
    refresh();
}

void UIOptionItemLayoutGroupItem::refreshData(int tableId) {
    m_tableId = tableId;
    refresh();
}

void UIOptionItemLayoutGroupItem::refreshCount() {
    setText(m_textCount, ExtensionHelper::intComma(options().getCount(m_tableId)));
}

// Starts from a neutral state with both buttons and the equipped panel off, then switches on what
// applies. Without that reset, parts from the previous state would stay visible next to the new
// ones.
void UIOptionItemLayoutGroupItem::refresh() {
    show(m_btnEquip, false);
    show(m_btnUnequip, false);
    show(m_objEquippedPanel, false);
    if (Engine::Image* panel = m_imgDefaultPanel.get()) panel->setEnabled(true);
    if (const OptionItemRow* r = row()) {
        setText(m_textPrice, ExtensionHelper::intComma(r->price));
        setText(m_textName, StringHelper::get(r->nameId));
        HudSupport::setSprite(m_imgItemIcon.get(), r->spriteName);
        refreshCount();
        // Only these two abilities have a description with a number in it.
        const bool withValue = r->eAbilityType == eAbilityType::BaitGuard || r->eAbilityType == eAbilityType::HideBait;
        // The limit keeps the value within int, whose largest value is 2,147,483,647. A value of
        // 15.7 is shown as 15; one out of range falls back to the description without a number.
        if (withValue && std::isfinite(r->abilityValue) && std::fabs(r->abilityValue) < 2.0e9f)
            setText(m_textDesc, StringHelper::get(r->descId, {static_cast<int>(std::trunc(r->abilityValue))}));
        else
            setText(m_textDesc, StringHelper::get(r->descId));
        const int count = options().getCount(m_tableId);
        if (count <= 0) {
            // With none owned the equip button stays in place but is dimmed and can't be pressed.
            show(m_btnEquip, true);
            if (Engine::CanvasGroup* g = m_cgEquipButton.get()) g->setAlpha(kDimmedAlpha);
            if (Engine::Button* b = m_btnEquip.get()) b->setInteractable(false);
        } else {
            // The equipped panel takes the place of the default one, and unequip the place of
            // equip.
            if (options().isEquip(m_tableId)) {
                if (Engine::Image* panel = m_imgDefaultPanel.get()) panel->setEnabled(false);
                show(m_objEquippedPanel, true);
                show(m_btnUnequip, true);
            } else {
                show(m_btnEquip, true);
            }
            // Undoes the dimming of an earlier refresh, needed once the count has risen above 0.
            if (Engine::CanvasGroup* g = m_cgEquipButton.get()) g->setAlpha(1.0f);
            if (Engine::Button* b = m_btnEquip.get()) b->setInteractable(true);
        }
    }
    // Both run even for an unbound row: refreshAdsButton withdraws a pending ad request before it
    // looks for table data. refreshTime comes first because it decides whether update() takes over
    // the display.
    refreshTime();
    refreshAdsButton();
}

// Only decides whether update() should run. With a cool-down configured it is switched on even if
// none is running, and update() switches itself off on its next call.
void UIOptionItemLayoutGroupItem::refreshTime() {
    if (coolDownSeconds() <= 0) {
        m_canUpdate = false;
        setText(m_textAdsRemainTime, StringHelper::get(kTextNoCoolDown));
        return;
    }
    m_canUpdate = true;
}

void UIOptionItemLayoutGroupItem::stopWaitingForAd() {
    // The wait is registered under this row's pointer, so only this row's request is withdrawn.
    if (GameAdsManager::initialized()) GameAdsManager::instance()->stopRewardLoaded(this);
}

// Shows the price or the loading circle, depending on whether the item is cooling down, an ad has
// to be waited for, or neither. The earlier request is dropped first, so repeated refreshes don't
// pile up waits.
void UIOptionItemLayoutGroupItem::refreshAdsButton() {
    show(m_objAdsLoadingCircle, false);
    show(m_textAdsRemainTime, false);
    stopWaitingForAd();
    const OptionItemRow* r = row();
    if (!r) return;
    const bool noAds = isNoAds();
    // With no-ads a bait guard shows "x2" and a hook "x1"; without it both show "x1".
    setText(m_textBuyCount, "x" + std::to_string(goldBuyCount(r->eAbilityType)));
    if (!noAds) setText(m_textAdsBuyCount, "x2");
    setText(m_textAdsPrice, ExtensionHelper::intComma(r->price));
    HudSupport::setSprite(m_imgAdsItemIcon.get(), r->spriteName);
    // The price shows only for the moment: while m_canUpdate is set, update() replaces it with the
    // remaining time.
    if (coolDownWork(m_tableId)) {
        show(m_objAdsPrice, true);
        show(m_objAdsLoadingCircle, false);
    } else if (!noAds && GameAdsManager::initialized()) {
        show(m_objAdsPrice, false);
        show(m_objAdsLoadingCircle, true);
        // The answer may come after the row has been destroyed; the reference lets the callback
        // notice that.
        Engine::Ref<UIOptionItemLayoutGroupItem> self(this);
        GameAdsManager::instance()->asyncRewardLoaded(this, [self](GameAdsManager::eAdsLoadResult) {
            // Whatever the answer, the price comes back; a refused ad says why when it is pressed.
            UIOptionItemLayoutGroupItem* item = self.get();
            if (!item) return;
            show(item->m_objAdsPrice, true);
            show(item->m_objAdsLoadingCircle, false);
        });
    } else {
        show(m_objAdsPrice, true);
    }
    // Hooks have no ad offer, nor is there one during a match. Players with no-ads don't need it,
    // since their gold purchase already gives two of the items that have one.
    show(m_btnAds, r->eAbilityType != eAbilityType::BaitGrade && !inMatch() && !noAds);
}

// The engine can enable the row before initialize has given it an id; there is nothing to refresh
// then.
void UIOptionItemLayoutGroupItem::onEnable() {
    // A row shown again (its tab, its window) picks up the time that passed while it was hidden.
    if (m_tableId > 0) {
        refreshTime();
        refreshAdsButton();
    }
}

// A hidden row has no use for the answer, and onEnable asks again when the row returns.
void UIOptionItemLayoutGroupItem::onDisable() { stopWaitingForAd(); }

// Polls the cool-down on each call while it runs. The first call that finds none puts the price
// back and clears m_canUpdate, so idle rows cost almost nothing.
void UIOptionItemLayoutGroupItem::update() {
    if (!m_canUpdate) return;
    if (ScheduleWork* work = coolDownWork(m_tableId)) {
        show(m_objAdsPrice, false);
        show(m_objAdsLoadingCircle, false);
        show(m_textAdsRemainTime, true);
        setText(m_textAdsRemainTime, TimeHelper::timeSpan_MMSS(work->RemainingTime()));
        return;
    }
    m_canUpdate = false;
    // If an ad is still loading, the circle keeps the place of the price until the loading
    // callback swaps them.
    show(m_objAdsPrice, !activeSelf(m_objAdsLoadingCircle));
    show(m_textAdsRemainTime, false);
    setText(m_textAdsRemainTime, StringHelper::get(kTextNoCoolDown));
}

// Changes the player's items but doesn't redraw the panels or buttons; those follow when the row
// is next refreshed.
void UIOptionItemLayoutGroupItem::onEquip() {
    const OptionItemRow* r = row();
    if (!r || options().getCount(m_tableId) <= 0) return;
    options().equip(r->eAbilityType, m_tableId);
    if (GameUIManager* ui = HudSupport::ui())
        ui->openToastWindow(StringHelper::get(kTextEquipped, {StringHelper::get(r->nameId)}), nullptr, kToastDelay, true);
    // Remembered with the player's items, so initialize doesn't show the marker for this item
    // again.
    options().setNewAcquired(m_tableId, true);
    show(m_objNewPanel, false);
}

void UIOptionItemLayoutGroupItem::onUnequip() {
    const OptionItemRow* r = row();
    if (!r || options().getCount(m_tableId) <= 0) return;
    options().unequip(r->eAbilityType);
}

// UIOptionItemLayoutGroup answers by refreshing all rows of the ability. The id is passed as 0
// because that handler doesn't read it.
void UIOptionItemLayoutGroupItem::raiseRefreshByType(eAbilityType type) {
    HudSupport::raise<UIOptionItemLayoutGroupEventArgs>(eUIOptionItemLayoutGroupEvent::RefreshByType, type, 0);
}

// All refusals come before the first change: an item at its maximum or a purse that is too small
// leaves everything as it was.
void UIOptionItemLayoutGroupItem::onBuy() {
    const OptionItemRow* r = row();
    if (!r || options().isMax(m_tableId)) return;
    UserCurrency& wallet = User::instance().userCurrency();
    if (!wallet.canDecreaseGold(r->price)) {
        const long long missing = missingGold(r->price, wallet.gold());
        GameUIManager* ui = HudSupport::ui();
        if (!ui) return;
        // During a match a short toast is used instead of the not-enough-gold window.
        if (inMatch())
            ui->openToastWindow(StringHelper::get(kTextNotEnoughGold, {ExtensionHelper::longComma(missing)}), nullptr,
                                kToastDelay, true);
        else
            ui->openNotEnoughGoldWindow(missing);
        return;
    }
    // The price is charged once per purchase, not per piece: at a price of 500, a pack of two also
    // costs 500.
    wallet.decreaseGold(r->price);
    options().acquire(m_tableId, goldBuyCount(r->eAbilityType));
    raiseRefreshByType(r->eAbilityType);
    logEvent(*r);
    // Keeps this row's own count right even when no list is listening to the event.
    refreshCount();
}

void UIOptionItemLayoutGroupItem::onAdsBuy() {
    const OptionItemRow* r = row();
    // The flag turns away a second press while an ad is being shown, and a running cool-down
    // blocks the offer altogether.
    if (!r || options().isMax(m_tableId) || coolDownWork(m_tableId) || m_isAdsShowing) return;
    UserCurrency& wallet = User::instance().userCurrency();
    // Checked before the ad starts, so that nobody watches one for an item they can't pay for.
    if (!wallet.canDecreaseGold(r->price)) {
        if (GameUIManager* ui = HudSupport::ui()) ui->openNotEnoughGoldWindow(missingGold(r->price, wallet.gold()));
        return;
    }
    if (!GameAdsManager::initialized()) {
        Corvex::Console::error("UIOptionItemLayoutGroupItem: no ad manager for the double pack");
        refreshAdsButton();
        return;
    }
    // Set before the call, so an answer that arrives while showAds is still running clears it
    // properly.
    m_isAdsShowing = true;
    Engine::Ref<UIOptionItemLayoutGroupItem> self(this);
    GameAdsManager::instance()->showAds(eAdsSystem::ItemDouble, [self](bool rewarded) {
        UIOptionItemLayoutGroupItem* item = self.get();
        // The row may have been destroyed while the ad was showing, and its members must not be
        // touched then.
        if (!item) return;
        item->m_isAdsShowing = false;
        if (rewarded) item->grantAdsBuy();
        else item->refreshAdsButton();
    });
}

// The price is taken here and not in onAdsBuy, so an ad that brings no reward costs nothing. The
// cool-down has to be created before acquire, which saves it along with the items.
void UIOptionItemLayoutGroupItem::grantAdsBuy() {
    const OptionItemRow* r = row();
    if (!r) return;
    User::instance().userCurrency().decreaseGold(r->price);
    if (GameSchedulerManager::initialized())
        GameSchedulerManager::instance()->CreateScheduler(eScheduler::AdsShopItem, m_tableId, Engine::TrustedClock::now(),
                                                          Engine::TimeSpan::fromSeconds(coolDownSeconds()),
                                                          [](int) {}, false);
    // Acquiring saves the module, the new cool-down with it.
    options().acquire(m_tableId, 2);
    // Raised once the cool-down exists, so the refreshed ad button already finds it.
    raiseRefreshByType(r->eAbilityType);
    refreshCount();
    // Starts the countdown even if the event didn't reach this row. Should there be no cool-down,
    // update() switches itself off again.
    m_canUpdate = true;
    // The item's id is appended to the reward name, so item 12 is logged under a name ending in
    // 12.
    GameServices::logEvent(eAnalyticsEvent::EventAds, eAnalyticsParameter::AdsReward,
                           std::string(eAnalyticsParameterValue::AdsShopItem_) + std::to_string(m_tableId));
}

void UIOptionItemLayoutGroupItem::logEvent(const OptionItemRow& r) {
    const char* name = purchaseEventName(r);
    if (name && *name) GameServices::logEvent(name);
}

void UIOptionItemLayoutGroupItem::Dispose(bool disposing) {
    if (disposing) {
        // The tutorial's tag belongs to one list's first row, not to the pooled object.
        if (object()->tag() == kTutorialTag) object()->setTag("Untagged");
        // The pending callback must not act on an object that is back in the pool.
        stopWaitingForAd();
        // An id of 0 keeps the object inert in the pool: row() gives null and onEnable does
        // nothing.
        m_tableId = 0;
        m_canUpdate = false;
        m_isAdsShowing = false;
    }
    // Comes last, because the base class returns the object to the pool or destroys it.
    UILayoutGroupItem::Dispose(disposing);
}
