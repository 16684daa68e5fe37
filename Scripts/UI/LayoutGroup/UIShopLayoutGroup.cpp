/*
 * Builds the shop list from the Shop table and runs its ad and gift rows. An item's initialize()
 * copies its Shop and Reward rows into m_shopRow and m_rewardRow, fills the title, icon and
 * description, and ends in the virtual refresh(), which the ad and gift rows extend. Everything
 * after that works from the two copies, so a row whose data was not found does nothing when
 * touched. Ad rows move between a button, a loading panel and a cool-down text, while gift rows
 * depend on the taken marks kept in the player's info.
 */
#include "Scripts/UI/LayoutGroup/UIShopLayoutGroup.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TextFormat.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/AdsTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/ShopFreeGoldHelper.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserTimeSupport.h"
#include "Scripts/Vibration/VibrationManager.h"

namespace {
const Engine::TemplateFields<UIShopLayoutGroup> kListFields =
    Engine::TemplateFields<UIShopLayoutGroup>("UIShopLayoutGroup").base<UILayoutGroup>();

// The strings are the names the templates use for these members, so renaming a C++ member must
// leave its string as it is.
const Engine::TemplateFields<UIShopLayoutGroupItem> kItemFields =
    Engine::TemplateFields<UIShopLayoutGroupItem>("UIShopLayoutGroupItem")
        .field("m_button", &UIShopLayoutGroupItem::m_button)
        .field("m_textTitle", &UIShopLayoutGroupItem::m_textTitle)
        .field("m_textDesc", &UIShopLayoutGroupItem::m_textDesc)
        .field("m_imgIcon", &UIShopLayoutGroupItem::m_imgIcon)
        .method("onClick", &UIShopLayoutGroupItem::onClick);

const Engine::TemplateFields<UIShopAdsLayoutGroupItem> kAdsFields =
    Engine::TemplateFields<UIShopAdsLayoutGroupItem>("UIShopAdsLayoutGroupItem")
        .base<UIShopLayoutGroupItem>()
        .field("m_objAdsLoadingPanel", &UIShopAdsLayoutGroupItem::m_objAdsLoadingPanel)
        .field("m_textRemainTime", &UIShopAdsLayoutGroupItem::m_textRemainTime)
        .method("onClick", &UIShopAdsLayoutGroupItem::onClick);

const Engine::TemplateFields<UIShopGoldLayoutGroupItem> kGoldFields =
    Engine::TemplateFields<UIShopGoldLayoutGroupItem>("UIShopGoldLayoutGroupItem")
        .base<UIShopLayoutGroupItem>()
        .field("m_textPrice", &UIShopGoldLayoutGroupItem::m_textPrice)
        .method("onClick", &UIShopGoldLayoutGroupItem::onClick);

const Engine::TemplateFields<UIShopGiftLayoutGroupItem> kGiftFields =
    Engine::TemplateFields<UIShopGiftLayoutGroupItem>("UIShopGiftLayoutGroupItem")
        .base<UIShopLayoutGroupItem>()
        .field("m_objTaken", &UIShopGiftLayoutGroupItem::m_objTaken)
        .method("onClick", &UIShopGiftLayoutGroupItem::onClick);

// An unset reference is skipped, so a template may leave out a text.
void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}

void setIcon(const Engine::Ref<Engine::Image>& image, const std::string& sprite) {
    Engine::Image* icon = image.get();
    if (!icon) return;
    // The generated icon atlas first; a name it lacks goes through the resources (which say so).
    if (auto found = Engine::SpriteAtlasLoader::find(sprite)) icon->setSprite(std::move(found));
    else HudSupport::setSprite(icon, sprite);
}

bool isNoAdsPlayer() { return User::instance().userInfo().isNoAds(); }

// A package id without a table row counts as holding no no-ads, and a reward id without a row is
// passed over while the rest of the package is still searched.
bool packageHoldsNoAds(int rewardPackageId) {
    const auto* package = UserTimeSupport::findRow<RewardPackageTable>(eTable::RewardPackage, rewardPackageId);
    if (!package) return false;
    for (int rewardId : package->getPackageEnumerator()) {
        const auto* reward = UserTimeSupport::findRow<RewardTable>(eTable::Reward, rewardId);
        if (reward && reward->rewardType == eRewardType::NoAds) return true;
    }
    return false;
}

void textToast(const std::string& text) {
    if (GameUIManager* ui = HudSupport::ui()) ui->openToastWindow(text, nullptr, 1.0f, true);
}

// The no-ads state, through the ad manager when it runs (it keeps the stored flag too).
void grantNoAds() {
    if (GameAdsManager::initialized()) {
        GameAdsManager::instance()->noAds();
        return;
    }
    User::instance().userInfo().setIsNoAds(true);
    GameServices::setNoAds(true);
}
}  // namespace

// ---- List ------------------------------------------------------------------------------------------------

void UIShopLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    UILayoutGroup::initialize(createData);
    const auto* table = UserModuleSupport::table<ShopTable>(eTable::Shop);
    if (!table) {
        Corvex::Console::error("UIShopLayoutGroup: the Shop table is not loaded");
        return;
    }
    // A row that cannot be added is logged and the loop goes on, so one bad prefabIndex costs only
    // its own offer.
    for (const ShopRow& row : table->rows()) {
        if (!row.active) continue;
        UIShopLayoutGroupItemCreateData data;
        data.tableId = row.id;
        data.itemPrefabIndex = row.prefabIndex;
        if (!addItem<UIShopLayoutGroupItem>(data))
            Corvex::Console::error("UIShopLayoutGroup: Shop row {0} has no row template {1}", row.id, row.prefabIndex);
    }
}

// ---- Every row -------------------------------------------------------------------------------------------

std::string UIShopLayoutGroupItem::iconSprite(const std::string& spriteName) {
    // Only two sprite names are swapped, and only in Japanese; every other name comes back
    // unchanged.
    if (GameSettings::instance().app().language != eLanguage::Jp) return spriteName;
    if (spriteName == eSprite::IconNoads) return std::string(eSprite::IconNoadsJp);
    if (spriteName == eSprite::IconPackage_1) return std::string(eSprite::IconPackage_Jp_1);
    return spriteName;
}

// With minCount and maxCount both 100 the text gets the plain amount; with 100 and 300 it gets "
// 100 ~ 300 " from kGoldRange as a single argument, so the text needs one placeholder in either
// case.
std::string UIShopLayoutGroupItem::description(const ShopRow& shop, const RewardRow& reward) {
    if (reward.rewardType != eRewardType::Gold) return StringHelper::get(shop.descId);
    if (reward.minCount == reward.maxCount)
        return StringHelper::get(shop.descId, {ExtensionHelper::intComma(reward.minCount)});
    const std::string range = Engine::TextFormat::format(kGoldRange, ExtensionHelper::intComma(reward.minCount),
                                                         ExtensionHelper::intComma(reward.maxCount));
    return StringHelper::get(shop.descId, {range});
}

// The price is tested as well as the reward: an offer paid for by watching an ad goes even when it
// gives gold, while a gold reward with another price type stays.
bool UIShopLayoutGroupItem::isHiddenForNoAds(const ShopRow& shop, const RewardRow& reward) {
    if (reward.rewardType == eRewardType::NoAds) return true;
    if (reward.rewardType == eRewardType::Package && packageHoldsNoAds(reward.rewardPackageId)) return true;
    return shop.priceType == ePriceType::Ads;
}

void UIShopLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UIShopLayoutGroupItemCreateData*>(createData);
    // Create data of another type gives id 0, which then goes through the same lookup and error
    // path as an unknown id.
    const int tableId = data ? data->tableId : 0;
    // Cleared before the lookup, so an item initialized again with a bad id does not keep the
    // offer it had before.
    m_shopRow.reset();
    m_rewardRow.reset();
    m_isHidden = false;
    const auto* shop = UserTimeSupport::findRow<ShopTable>(eTable::Shop, tableId);
    const auto* reward = shop ? UserTimeSupport::findRow<RewardTable>(eTable::Reward, shop->rewardId) : nullptr;
    if (!shop || !reward) {
        Corvex::Console::error("UIShopLayoutGroupItem: Shop row {0} or its reward is missing", tableId);
        setText(m_textTitle, "");
        setText(m_textDesc, "");
        return;
    }
    // Stored only once both lookups have succeeded, so the two copies are either both set or both
    // empty.
    m_shopRow = *shop;
    m_rewardRow = *reward;
    setText(m_textTitle, StringHelper::get(shop->titleId));
    setIcon(m_imgIcon, iconSprite(reward->spriteName));
    setText(m_textDesc, description(*shop, *reward));
    // Comes last because refresh() reads the stored rows; being virtual, it also sets up the timer
    // and buttons of an ad row or the taken state of a gift.
    refresh();
}

// Hiding goes one way: once m_isHidden is set, later calls return at the first line, and only
// initialize() clears the flag.
void UIShopLayoutGroupItem::refresh() {
    if (!m_shopRow || !m_rewardRow || m_isHidden) return;
    if (isNoAdsPlayer() && isHiddenForNoAds(*m_shopRow, *m_rewardRow)) {
        m_isHidden = true;
        object()->setActive(false);
    }
}

// ---- Free gold by ad -------------------------------------------------------------------------------------

int UIShopAdsLayoutGroupItem::intervalTime() const {
    // Zero stands for "no cool-down" and is also the answer when the row has no shop data or its
    // placement has no AdsSystem row.
    if (!m_shopRow) return 0;
    const auto* ads = UserTimeSupport::findRow<AdsSystemTable>(eTable::AdsSystem, m_shopRow->adsSystemId);
    return ads ? ads->intervalTime : 0;
}

void UIShopAdsLayoutGroupItem::refresh() {
    // The base runs first because it may hide the row, and a hidden row must not start waiting for
    // an ad.
    UIShopLayoutGroupItem::refresh();
    if (!m_shopRow || m_isHidden) return;
    refreshTime();
    refreshButtons();
}

// Takes up again what onDisable() stopped. The first check covers a row enabled before
// initialize() has given it its data.
void UIShopAdsLayoutGroupItem::onEnable() {
    if (!m_shopRow || m_isHidden) return;
    refreshTime();
    refreshButtons();
}

void UIShopAdsLayoutGroupItem::onDisable() { stopWaitingForAd(); }

void UIShopAdsLayoutGroupItem::update() { showRemainTime(); }

// Decides whether update() has work to do. Without an interval the label is written once and
// m_canUpdate stays false; with one, showRemainTime() takes over and may switch the flag off again
// at once if no cool-down is running.
void UIShopAdsLayoutGroupItem::refreshTime() {
    if (intervalTime() <= 0) {
        m_canUpdate = false;
        setText(m_textRemainTime, StringHelper::get(kTextGet));
        return;
    }
    m_canUpdate = true;
    showRemainTime();
}

// Called from every update(), so it ends its own work: while the cool-down exists it writes the
// time left, and on the first call after it has gone it writes the kTextGet label and clears
// m_canUpdate, which makes later calls return at the check above.
void UIShopAdsLayoutGroupItem::showRemainTime() {
    if (!m_canUpdate || !m_shopRow) return;
    if (ScheduleWork* work = ShopFreeGoldHelper::coolDownWork(m_shopRow->adsSystemId)) {
        setText(m_textRemainTime, TimeHelper::timeSpan_MMSS(work->RemainingTime()));
        return;
    }
    m_canUpdate = false;
    setText(m_textRemainTime, StringHelper::get(kTextGet));
}

// The row itself is the key under which refreshButtons() registered its wait, so this drops only
// this row's wait. It is also called when none may be pending.
void UIShopAdsLayoutGroupItem::stopWaitingForAd() {
    if (GameAdsManager::initialized()) GameAdsManager::instance()->stopRewardLoaded(this);
}

// Starts from the plain state, button shown and panel hidden, and swaps them only when there is an
// ad to wait for. During a cool-down the button therefore stays visible, and onClick() is what
// turns the touch away.
void UIShopAdsLayoutGroupItem::refreshButtons() {
    HudSupport::setActive(m_button, true);
    HudSupport::setActive(m_objAdsLoadingPanel, false);
    // Any earlier wait is dropped before a new one is registered, so repeated refreshes do not
    // pile up callbacks for the same row.
    stopWaitingForAd();
    if (!m_shopRow || ShopFreeGoldHelper::coolDownWork(m_shopRow->adsSystemId) || isNoAdsPlayer()) return;
    if (!GameAdsManager::initialized()) return;
    HudSupport::setActive(m_button, false);
    HudSupport::setActive(m_objAdsLoadingPanel, true);
    // The answer may come after the row has gone, so the callback holds a reference it can test
    // instead of using this directly.
    Engine::Ref<UIShopAdsLayoutGroupItem> self(this);
    GameAdsManager::instance()->asyncRewardLoaded(this, [self](GameAdsManager::eAdsLoadResult) {
        // Whatever the answer, the button comes back; a refused ad shows nothing when it is pressed.
        UIShopAdsLayoutGroupItem* row = self.get();
        if (!row) return;
        HudSupport::setActive(row->m_button, true);
        HudSupport::setActive(row->m_objAdsLoadingPanel, false);
    });
}

void UIShopAdsLayoutGroupItem::onClick() {
    if (!m_shopRow || !m_rewardRow || m_isAdsShowing) return;
    const int adsSystemId = m_shopRow->adsSystemId;
    const int interval = intervalTime();
    // The cool-down blocks a touch only where the placement has an interval; with 0 the ad can be
    // watched again as soon as the last one has ended.
    if (interval > 0 && ShopFreeGoldHelper::coolDownWork(adsSystemId)) return;
    if (!GameAdsManager::initialized()) {
        Corvex::Console::error("UIShopAdsLayoutGroupItem: no ad manager for placement {0}", adsSystemId);
        refreshButtons();
        return;
    }
    // Set before showAds(), because a callback that ran inside that call would otherwise clear the
    // flag first and leave the row locked. Until the callback comes, further touches return at the
    // top of onClick().
    m_isAdsShowing = true;
    Engine::Ref<UIShopAdsLayoutGroupItem> self(this);
    // The reward, placement and interval are captured by value, so the payment below needs nothing
    // from the row.
    const RewardRow reward = *m_rewardRow;
    GameAdsManager::instance()->showAds(static_cast<eAdsSystem>(adsSystemId), [self, reward, adsSystemId, interval](bool shown) {
        UIShopAdsLayoutGroupItem* row = self.get();
        if (row) row->m_isAdsShowing = false;
        // An ad that was not shown pays nothing and starts no countdown; the row only goes back to
        // waiting for the next one.
        if (!shown) {
            if (row) row->refreshButtons();
            return;
        }
        if (reward.rewardType == eRewardType::Gold) {
            // A watched ad pays even when the row went while it played.
            ShopFreeGoldHelper::grant(adsSystemId, reward);
            if (row && interval > 0) {
                // showRemainTime() cleared this flag when the last cool-down ran out, so it has to
                // be set again before the new countdown can be shown.
                row->m_canUpdate = true;
                row->showRemainTime();
            }
            return;
        }
        if (adsSystemId == static_cast<int>(eAdsSystem::ShopFreeGold) && interval <= 0)
            GameServices::logEvent(eAnalyticsEvent::EventAds, eAnalyticsParameter::AdsReward,
                                   eAnalyticsParameterValue::AdsRewardShopFreeGold);
    });
}

void UIShopAdsLayoutGroupItem::Dispose(bool disposing) {
    // The wait is dropped while the row is still whole, before the base class disposes its part.
    if (disposing) stopWaitingForAd();
    UIShopLayoutGroupItem::Dispose(disposing);
}

// ---- Gift ------------------------------------------------------------------------------------------------

bool UIShopGiftLayoutGroupItem::isTaken() const {
    // The mark is kept by Shop row id, not by reward, so two offers with the same reward are taken
    // separately. A row without data counts as not taken.
    return m_shopRow && User::instance().userInfo().isTakenShopGift(m_shopRow->id);
}

// A taken gift stays in the list with its mark shown and its button switched off, unlike a no-ads
// offer, which disappears.
void UIShopGiftLayoutGroupItem::refresh() {
    UIShopLayoutGroupItem::refresh();
    const bool taken = isTaken();
    HudSupport::setActive(m_objTaken, taken);
    if (Engine::Button* button = m_button.get()) button->setInteractable(!taken);
}

void UIShopGiftLayoutGroupItem::grantPackage(int rewardPackageId) {
    const auto* package = UserTimeSupport::findRow<RewardPackageTable>(eTable::RewardPackage, rewardPackageId);
    if (!package) {
        Corvex::Console::error("UIShopGiftLayoutGroupItem: no RewardPackage row {0}", rewardPackageId);
        return;
    }
    for (int rewardId : package->getPackageEnumerator()) {
        const auto* reward = UserTimeSupport::findRow<RewardTable>(eTable::Reward, rewardId);
        if (!reward) {
            Corvex::Console::error("UIShopGiftLayoutGroupItem: package {0} names no Reward row {1}", rewardPackageId,
                                   rewardId);
            // A missing reward is skipped and the rest of the package is still given. The gift is
            // already marked as taken by now, so stopping here would lose the remaining rewards
            // for good.
            continue;
        }
        // Gold is paid at maxCount, not drawn from the range: a reward of 100 to 300 gives 300.
        if (reward->rewardType == eRewardType::Gold) User::instance().userCurrency().increaseGold(reward->maxCount);
        else if (reward->rewardType == eRewardType::NoAds) grantNoAds();
    }
}

// Gaining no-ads can hide other offers too, so the whole list is refreshed; a row without a parent
// list refreshes only itself.
void UIShopGiftLayoutGroupItem::refreshList() {
    if (UILayoutGroup* list = parent()) list->refresh();
    else refresh();
}

void UIShopGiftLayoutGroupItem::onClick() {
    if (!m_shopRow || !m_rewardRow || m_isHidden) return;
    if (isTaken()) return;  // once per row: a second touch gives nothing
    const RewardRow reward = *m_rewardRow;
    const eRewardType type = reward.rewardType;
    // Checked before the gift is marked, so a reward type that cannot be given here does not use
    // up the gift.
    if (type != eRewardType::Gold && type != eRewardType::NoAds && type != eRewardType::Package) {
        Corvex::Console::error("UIShopGiftLayoutGroupItem: Shop row {0} gives reward {1} of no gift type",
                               m_shopRow->id, reward.id);
        return;
    }
    VibrationManager::triggerLightImpact();
    // Marked (and stored) before anything is given, so that nothing can give it twice.
    User::instance().userInfo().setTakenShopGift(m_shopRow->id);
    // May be null; the toasts are then left out but the reward is still given.
    GameUIManager* ui = HudSupport::ui();
    switch (type) {
        case eRewardType::Gold:
            User::instance().userCurrency().increaseGold(reward.maxCount);
            if (ui)
                ui->openGoldToastWindow(StringHelper::get(kTextAcquired, {StringHelper::get(kTextGold)}),
                                        reward.maxCount, nullptr, kToastDelay);
            // Gold changes no other offer, so refreshing this row is enough.
            refresh();
            break;
        case eRewardType::NoAds:
            // Must come before refreshList(), since the rows read the player's no-ads state to
            // decide whether to hide.
            grantNoAds();
            textToast(StringHelper::get(kTextAcquired, {StringHelper::get(kTextNoAds)}));
            refreshList();
            break;
        case eRewardType::Package:
            grantPackage(reward.rewardPackageId);
            refreshList();
            if (ui) ui->openPackageToastWindow(reward.rewardPackageId, nullptr, kToastDelay);
            break;
        default:
            break;
    }
}
