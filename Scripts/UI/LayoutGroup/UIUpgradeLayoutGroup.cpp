/*
 * Runs the upgrade list: a row each for rod, fish line and reel, showing level, value and price,
 * with a button that pays in gold or with an ad. refresh chooses the button state from the gear's
 * level, the player's gold and the ad rules in UpgradeSupport. Both ways of paying end in
 * upgradeStep, which raises the gear and then redraws the whole list, because the rows share one
 * gold balance. The tip bubble is separate and toggles with a short scale tween.
 */
#include "Scripts/UI/LayoutGroup/UIUpgradeLayoutGroup.h"

#include <cstdlib>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemHelper.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TextFormat.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/Services/IFishingFlow.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserBuff.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserFishLine.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserReel.h"
#include "Scripts/User/UserRod.h"

namespace {
using eUpgradeType = UIUpgradeLayoutGroupItem::eUpgradeType;

// What differs between the rows but never changes while playing: the sprite, the string ids and
// the tag that marks the upgrade button for tutorials.
struct RowContent {
    std::string_view icon;
    int nameId;
    int valueNameId;
    int tipId;
    const char* tutorialTag;
};
// Rod leaves the switch and is returned at the end, so the function has a result for any value of
// the type.
RowContent contentOf(eUpgradeType type) {
    switch (type) {
        case eUpgradeType::FishLine: return {eSprite::IconFishLine, 2103, 2008, 2175, "TutorialFishLineUpgrade"};
        case eUpgradeType::Reel: return {eSprite::IconReel, 2102, 2008, 2174, "TutorialReelUpgrade"};
        case eUpgradeType::Rod: break;
    }
    return {eSprite::IconRod, 2101, 2007, 2173, "TutorialRodUpgrade"};
}

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}

std::string levelText(int level) { return "Lv " + std::to_string(level); }

// Drops the fraction, so 12.9 gives 12 and -3.7 gives -3. NaN and values beyond two billion either
// way give 0, because casting a double that does not fit in an int is undefined. The condition is
// written negated so that NaN, which fails every comparison, is caught as well.
int truncated(double value) {
    if (!(value > -2.0e9 && value < 2.0e9)) return 0;
    return static_cast<int>(value);
}
}  // namespace

namespace UpgradeSupport {
// A price of 500 against 120 gold gives 380. The result is an absolute difference, so it means
// "missing" only when the price is above the balance; callers check that first. Both sides are
// widened so that the subtraction cannot overflow an int.
long long missingGold(int price) {
    return std::llabs(static_cast<long long>(price) - static_cast<long long>(User::instance().userCurrency().gold()));
}

// An ad replaces the gold button when the price cannot be paid and no other rule forbids it: the
// player has not bought out of ads, the internet is reachable, and the level is even and within
// the table's maximum. With a maximum of 10, levels 8 and 10 qualify, while 7 and 12 do not. The
// fish line gets no ad offer in PVP.
bool offersAds(int level, int price, bool isFishLine) {
    const int adsMaxLevel = GameTableManager::instance().getCommonIntValue(eCommon::AdsUpgradeMaxLevel);
    if (User::instance().userInfo().isNoAds()) return false;
    if (!Corvex::SystemHelper::isInternetReachable()) return false;
    if (level > adsMaxLevel || level % 2 != 0) return false;
    if (isFishLine && HudSupport::gameType() == eGameType::PVP) return false;
    return !User::instance().userCurrency().canDecreaseGold(price);
}

// Runs onReward only if the ad reports a reward; an ad that ends without one changes nothing and
// is not logged here. The callback is moved into the lambda because the ad can finish after this
// function has returned, so whatever it captures must cope with that.
void showUpgradeAds(std::function<void()> onReward) {
    if (!GameAdsManager::initialized()) {
        Corvex::Console::error("Upgrade: no ad manager");
        return;
    }
    GameAdsManager::instance()->showAds(eAdsSystem::Upgrade, [onReward = std::move(onReward)](bool rewarded) {
        if (!rewarded) return;
        GameServices::logEvent(eAnalyticsEvent::EventAds, eAnalyticsParameter::AdsReward,
                               eAnalyticsParameterValue::AdsRewardUpgrade);
        if (onReward) onReward();
    });
}

void playUpgradeSound() {
    GameServices::playSound({UIUpgradeLayoutGroupItem::kUpgradeSound, SoundType::SE, 0.0f, 0.0f, false, 3});
}

// Asks for a check of all notification markers at once, so no single marker is named.
void checkAllMarkers() {
    HudSupport::raise<UINotifiMarkerEventArgs>(eUINotifiMarkerEvent::CheckAndShowAll, eNotifiMarker::None);
}
}  // namespace UpgradeSupport

// ---- Row -------------------------------------------------------------------------------------------------

void UIUpgradeLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    // The type must be set before the tag and the refresh, as both choose their content by it.
    // Missing create data is logged and the row acts as the rod row. The bubble starts hidden, so
    // the first onTip opens it.
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UIUpgradeLayoutGroupItemCreateData*>(createData);
    if (!data) Corvex::Console::error("UIUpgradeLayoutGroupItem initialized without its create data");
    m_type = data ? data->type : eUpgradeType::Rod;
    initializeTutorialTag();
    HudSupport::setActive(m_objTipBubble, false);
    refresh();
}

void UIUpgradeLayoutGroupItem::initializeTutorialTag() {
    if (Engine::Button* b = m_btnUpgrade.get()) b->object()->setTag(contentOf(m_type).tutorialTag);
}

// Gives the three gears through their common base, so level, price and maximum can be handled
// without asking for the type again. The reference is to the user's own module, not a copy.
UserChainBase& UIUpgradeLayoutGroupItem::gear() const {
    User& user = User::instance();
    switch (m_type) {
        case eUpgradeType::FishLine: return user.userFishLine();
        case eUpgradeType::Reel: return user.userReel();
        case eUpgradeType::Rod: break;
    }
    return user.userRod();
}

// Redraws everything from the user's current state and decides m_button, which the visibility
// calls at the end follow. It also makes the buttons interactable again after onUpgrade has locked
// them.
void UIUpgradeLayoutGroupItem::refresh() {
    User& user = User::instance();
    const RowContent content = contentOf(m_type);
    HudSupport::setSprite(m_imgIcon.get(), std::string(content.icon));
    setText(m_textName, StringHelper::get(content.nameId));
    setText(m_textValueName, StringHelper::get(content.valueNameId));
    setText(m_textTipDesc, StringHelper::get(content.tipId));
    Engine::Text* value = m_textValue.get();
    switch (m_type) {
        case eUpgradeType::Rod: {
            const double buff = user.userBuff().getBuffValue(eBuffType::Rod);
            const float power = user.userRod().power();
            // The bonus is appended with its fraction dropped, so a buff of 3.7 adds "+ 3". Each
            // branch sets the colour too, since the text would otherwise keep the buff colour
            // after the buff has ended.
            if (value && buff > 0.0) {
                value->setText(Engine::TextFormat::format("{0} + {1}", power, truncated(buff)));
                value->setColor(GameSettings::instance().fishing().buffTextColor.rodBuffColor);
            } else if (value) {
                value->setText(Engine::TextFormat::format("{0}", power));
                value->setColor(Engine::Color::white());
            }
            break;
        }
        case eUpgradeType::FishLine:
            if (value) value->setText(Engine::TextFormat::format("{0}", user.userFishLine().length()));
            break;
        case eUpgradeType::Reel:
            // lengthPercent is a fraction: 0.25 is shown as 25 percent.
            if (value) value->setText(Engine::TextFormat::format("+{0}%", user.userReel().lengthPercent() * 100.0f));
            break;
    }
    const UserChainBase& g = gear();
    setText(m_textLevel, levelText(g.level()));
    setText(m_textUpgradePrice, ExtensionHelper::intComma(g.upgradePrice()));

    // The maximum is tested first, so a finished gear never offers an ad, even at an even level
    // with too little gold.
    if (g.isMaxLevel()) {
        m_button = eButton::Max;
    } else if (UpgradeSupport::offersAds(g.level(), g.upgradePrice(), m_type == eUpgradeType::FishLine)) {
        m_button = eButton::Ads;
        setText(m_textEnoughGold, StringHelper::get(UpgradeSupport::kNotEnoughGold,
                                                    {ExtensionHelper::longComma(UpgradeSupport::missingGold(g.upgradePrice()))}));
    } else {
        m_button = eButton::Gold;
    }
    if (Engine::Button* b = m_btnUpgrade.get()) {
        b->setInteractable(m_button != eButton::Max);
        // The normal button stays visible at the maximum level, where it is disabled and shows the
        // max content. It is hidden only while the ad button takes its place.
        HudSupport::setActive(b->object(), m_button != eButton::Ads);
    }
    if (Engine::Button* b = m_btnAdsUpgrade.get()) {
        b->setInteractable(true);
        HudSupport::setActive(b->object(), m_button == eButton::Ads);
    }
    HudSupport::setActive(m_objUpgradeButtonContent, m_button == eButton::Gold);
    HudSupport::setActive(m_objUgradeAdsButtonContent, m_button == eButton::Ads);
    HudSupport::setActive(m_objUpgradeMaxButtonContent, m_button == eButton::Max);
}

// Buys one level with gold. The price is read before the upgrade, because the gear's price may
// differ at the next level. When gold is short, PVP gets just a toast, while other modes open the
// window for missing gold.
void UIUpgradeLayoutGroupItem::onUpgrade() {
    UserChainBase& g = gear();
    if (!g.isMaxLevel()) {
        const int price = g.upgradePrice();
        UserCurrency& currency = User::instance().userCurrency();
        if (currency.canDecreaseGold(price)) {
            currency.decreaseGold(price);
            upgradeStep();
        } else if (HudSupport::gameType() == eGameType::PVP) {
            if (GameUIManager* ui = HudSupport::ui())
                ui->openToastWindow(StringHelper::get(UpgradeSupport::kNotEnoughGold,
                                                      {ExtensionHelper::longComma(UpgradeSupport::missingGold(price))}),
                                    nullptr, 1.0f, true);
        } else if (GameUIManager* ui = HudSupport::ui()) {
            ui->openNotEnoughGoldWindow(UpgradeSupport::missingGold(price));
        }
    }
    // A tap tutorial waits for exactly one tap on this row.
    if (FishingFlow::clickTutorialRunning()) {
        // This has to stay after the upgrade: upgradeStep refreshes the rows and would switch the
        // buttons back on. It also runs when the tap bought nothing.
        if (Engine::Button* b = m_btnUpgrade.get()) b->setInteractable(false);
        if (Engine::Button* b = m_btnAdsUpgrade.get()) b->setInteractable(false);
    }
}

// The upgrade by ad takes no gold. The row may be gone by the time the ad ends, so the callback
// holds a reference and looks the row up again instead of using this.
void UIUpgradeLayoutGroupItem::onAdsUpgrade() {
    Engine::Ref<UIUpgradeLayoutGroupItem> self(this);
    UpgradeSupport::showUpgradeAds([self] {
        UIUpgradeLayoutGroupItem* row = self.get();
        // The level is checked again because it may have changed since the ad was started.
        if (!row || row->gear().isMaxLevel()) return;
        row->upgradeStep();
    });
}

// Expects the caller to have settled the payment and the maximum level; neither is checked from
// here on.
void UIUpgradeLayoutGroupItem::upgradeStep() {
    switch (m_type) {
        case eUpgradeType::Rod: upgradeRod(); return;
        case eUpgradeType::FishLine: upgradeFishLine(); return;
        case eUpgradeType::Reel: upgradeReel(); return;
    }
}

namespace {
// Shared ending of the three upgrades, to be called once the gear has its new level, since the
// redraw reads it.
void afterUpgrade(UIUpgradeLayoutGroupItem& row) {
    UpgradeSupport::playUpgradeSound();
    UpgradeSupport::checkAllMarkers();
    if (Engine::Object* effect = row.m_objUpgradeEffect.get()) {
        // Switching the object off and on restarts an effect that is still active from the
        // previous upgrade; setting it active alone would change nothing.
        effect->setActive(false);
        effect->setActive(true);
    }
    if (UILayoutGroup* list = row.parent()) {
        // The other rows need it too: gold just spent can turn their gold button into an ad offer.
        // A row without a list refreshes only itself.
        for (UILayoutGroupItem* item : list->items()) item->refresh();
    } else {
        row.refresh();
    }
}
}  // namespace

void UIUpgradeLayoutGroupItem::upgradeRod() {
    User::instance().userRod().upgrade();
    afterUpgrade(*this);
}
void UIUpgradeLayoutGroupItem::upgradeFishLine() {
    User::instance().userFishLine().upgrade();
    afterUpgrade(*this);
}
void UIUpgradeLayoutGroupItem::upgradeReel() {
    User::instance().userReel().upgrade();
    afterUpgrade(*this);
}

// Toggles the bubble: it opens from scale 0 to 1 with the icon dimmed to half, and closes the
// other way round.
void UIUpgradeLayoutGroupItem::onTip() {
    Engine::Object* bubble = m_objTipBubble.get();
    if (!bubble) return;
    Engine::Transform* t = bubble->transform();
    // Stops a tween still running from an earlier tap, so that two tweens do not pull on the same
    // scale.
    Engine::Tweens::kill(t);
    // The object stays active until the closing tween completes, so a tap during closing comes
    // here again and restarts the shrinking from full size.
    if (bubble->activeSelf()) {
        if (Engine::Image* icon = m_imgIcon.get()) icon->setAlpha(1.0f);
        t->setLocalScale({1.0f, 1.0f, 1.0f});
        Engine::Ref<Engine::Object> ref(bubble);
        // Unscaled time keeps the bubble moving while the game's time scale is 0.
        Engine::Tweens::scale(t, {0.0f, 0.0f, 0.0f}, kTipTime)
            .setUnscaledTime()
            .setEase(Engine::Ease::OutQuad)
            .onComplete([ref] {
                // Hidden only once it has shrunk, and looked up through the reference because the
                // bubble may be gone by then.
                if (Engine::Object* b = ref.get()) b->setActive(false);
            });
        return;
    }
    if (Engine::Image* icon = m_imgIcon.get()) icon->setAlpha(0.5f);
    bubble->setActive(true);
    // Starts from 0 so that the bubble grows from nothing, whatever scale it was left with.
    t->setLocalScale({0.0f, 0.0f, 0.0f});
    Engine::Tweens::scale(t, {1.0f, 1.0f, 1.0f}, kTipTime).setUnscaledTime().setEase(Engine::Ease::OutQuad);
}

// ---- List ------------------------------------------------------------------------------------------------

void UIUpgradeLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    // A recycled window opens on a fresh list.
    Dispose(true);
    UILayoutGroup::initialize(createData);
    // The order here is the order in which the rows are added to the list.
    for (eUpgradeType type : {eUpgradeType::Rod, eUpgradeType::FishLine, eUpgradeType::Reel}) {
        UIUpgradeLayoutGroupItemCreateData data;
        data.type = type;
        addItem<UIUpgradeLayoutGroupItem>(data);
    }
}

// Finds the row by its gear type, so callers need not rely on its position.
UIUpgradeLayoutGroupItem* UIUpgradeLayoutGroup::row(UIUpgradeLayoutGroupItem::eUpgradeType type) const {
    return findItem<UIUpgradeLayoutGroupItem>([type](UIUpgradeLayoutGroupItem* r) { return r && r->type() == type; });
}

namespace {
const Engine::TemplateFields<UIUpgradeLayoutGroup> kListFields =
    Engine::TemplateFields<UIUpgradeLayoutGroup>("UIUpgradeLayoutGroup")
        .base<UILayoutGroup>()
        .field("m_scrollRect", &UIUpgradeLayoutGroup::m_scrollRect)
        .field("m_layoutGroup", &UIUpgradeLayoutGroup::m_layoutGroup)
        .field("m_itemPrefabs", &UIUpgradeLayoutGroup::m_itemPrefabs);

using Row = UIUpgradeLayoutGroupItem;
// The strings are the names templates bind by and must match them letter for letter, odd spellings
// included. The three methods are the row's button handlers.
const Engine::TemplateFields<Row> kRowFields =
    Engine::TemplateFields<Row>("UIUpgradeLayoutGroupItem")
        .field("m_imgIcon", &Row::m_imgIcon)
        .field("m_textName", &Row::m_textName)
        .field("m_textLevel", &Row::m_textLevel)
        .field("m_textValue", &Row::m_textValue)
        .field("m_textValueName", &Row::m_textValueName)
        .field("m_textUpgradePrice", &Row::m_textUpgradePrice)
        .field("m_btnUpgrade", &Row::m_btnUpgrade)
        .field("m_btnAdsUpgrade", &Row::m_btnAdsUpgrade)
        .field("m_objUpgradeButtonContent", &Row::m_objUpgradeButtonContent)
        .field("m_objUgradeAdsButtonContent", &Row::m_objUgradeAdsButtonContent)
        .field("m_objUpgradeMaxButtonContent", &Row::m_objUpgradeMaxButtonContent)
        .field("m_textEnoughGold", &Row::m_textEnoughGold)
        .field("m_objUpgradeEffect", &Row::m_objUpgradeEffect)
        .field("m_objTipBubble", &Row::m_objTipBubble)
        .field("m_textTipDesc", &Row::m_textTipDesc)
        .method("onUpgrade", &Row::onUpgrade)
        .method("onAdsUpgrade", &Row::onAdsUpgrade)
        .method("onTip", &Row::onTip);
}  // namespace
