/*
 * Draws the boat, crew and costume lists and carries out their buy, ad and equip buttons. A list
 * rebuilds its rows in initialize and subscribes to its own refresh event. A row keeps little more
 * than a table id: each refresh reads the table and the user's modules again, so it shows the
 * present owned and equipped state. Buying goes through pay before anything is acquired, and a
 * crew brings its costume along, which is why the crew code also raises the costume list's
 * refresh.
 */
#include "Scripts/UI/LayoutGroup/UIEquipmentLayoutGroups.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserBoat.h"
#include "Scripts/User/UserCarry.h"
#include "Scripts/User/UserCostume.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserCurrency.h"

namespace {
using HudSupport::setActive;

// A widget the template left unset is skipped, so a row can be drawn with only some of its texts.
void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}

// Sets sprite, size and tint together. The tint is overwritten on each call, so a caller that
// wants another colour afterwards, such as the lock tint, must set it after this.
void setIcon(const Engine::Ref<Engine::Image>& image, const std::string& sprite, Engine::Color color) {
    Engine::Image* icon = image.get();
    if (!icon) return;
    HudSupport::setSprite(icon, sprite);
    // A sprite known only by its name has no size yet: the atlas's, when it holds one of that name.
    if (icon->spriteSize() == Engine::Vector2::zero())
        if (auto found = Engine::SpriteAtlasLoader::find(sprite)) icon->setSprite(std::move(found));
    // A sprite whose size is still unknown leaves the image at its present size; taking a native
    // size of zero would leave it no area to draw in.
    if (icon->spriteSize() != Engine::Vector2::zero()) icon->setNativeSize();
    icon->setColor(color);
}

void setColor(const Engine::Ref<Engine::Image>& image, Engine::Color color) {
    if (Engine::Image* i = image.get()) i->setColor(color);
}

// A gauge's share of its maximum; nothing for a maximum of 0 or less.
float share(float value, float maximum) { return maximum > 0.0f ? value / maximum : 0.0f; }

// A float shown as a whole number, truncated; 0 for what no int holds.
int truncated(float value) {
    // Converting a float outside the int range is undefined in C++, so the limit of 2.0e9 sits a
    // little below the int maximum of 2147483647. NaN and infinity are caught by the first test.
    // 7.9 gives 7 and -7.9 gives -7.
    if (!std::isfinite(value) || std::fabs(value) >= 2.0e9f) return 0;
    return static_cast<int>(value);
}

// Without a UI manager the message is dropped, and the caller's work goes on.
void toast(const std::string& text) {
    if (GameUIManager* ui = HudSupport::ui()) ui->openToastWindow(text, nullptr, 1.0f, true);
}

// Two lookups: the inner one turns the kind's string id into its text, which then fills the
// placeholder of the acquired message.
void toastAcquired(int kindStringId) {
    toast(StringHelper::get(EquipmentStrings::kAcquired, {StringHelper::get(kindStringId)}));
}

// Pays the price, or opens the not-enough-gold window with what is missing; true when paid.
bool pay(int price) {
    // The balance is tested before it is touched, so a refusal takes no gold at all. Callers must
    // grant the goods only when this returns true.
    UserCurrency& currency = User::instance().userCurrency();
    if (currency.canDecreaseGold(price)) {
        currency.decreaseGold(price);
        return true;
    }
    // Both sides are widened before the subtraction, so the difference cannot overflow an int.
    // With a price of 500 and 300 gold, the window is told that 200 is missing.
    const long long missing = std::llabs(static_cast<long long>(price) - static_cast<long long>(currency.gold()));
    if (GameUIManager* ui = HudSupport::ui()) ui->openNotEnoughGoldWindow(missing);
    return false;
}

// Reads as false until the ad manager is initialized, and the short circuit keeps instance() from
// being used before then.
bool isNoAdsSet() { return GameAdsManager::initialized() && GameAdsManager::instance()->isNoAds(); }
}  // namespace

// ---- Boat row --------------------------------------------------------------------------------------------

void UIBoatLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    // Create data of another type binds the row to id 0, which refresh reports and does not draw.
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UIBoatLayoutGroupItemCreateData*>(createData);
    refreshData(data ? data->tableId : 0);
}

// Binds the row to another boat and redraws at once, so the id and what is shown do not drift
// apart.
void UIBoatLayoutGroupItem::refreshData(int tableId) {
    m_tableId = tableId;
    refresh();
}

// Redraws table values first, then the owned and equipped state on top. Both early returns come
// before any widget is touched, so a row with a bad id keeps what it showed before.
void UIBoatLayoutGroupItem::refresh() {
    if (m_tableId <= 0) {
        Corvex::Console::error("Unmatched table Id : {0}", m_tableId);
        return;
    }
    const BoatRow* boat = HudSupport::row<BoatTable>(eTable::Boat, m_tableId);
    if (!boat) {
        Corvex::Console::error("Unmatched table Id : {0}", m_tableId);
        return;
    }
    const GameTableManager& tables = GameTableManager::instance();
    setIcon(m_imgIcon, boat->spriteName, Engine::Color::white());
    // The carry value is passed as an argument to the name's string.
    setText(m_textName, StringHelper::get(boat->nameId, {boat->carry}));
    setText(m_textPrice, ExtensionHelper::intComma(boat->price));
    // The three labels get an empty argument because their numbers go to separate count texts
    // below.
    setText(m_textCarry, StringHelper::get(EquipmentStrings::kCarry, {std::string()}));
    setText(m_textSpeed, StringHelper::get(EquipmentStrings::kSpeed, {std::string()}));
    setText(m_textMove, StringHelper::get(EquipmentStrings::kMove, {std::string()}));
    setText(m_textCarryCount, std::to_string(boat->carry));
    setText(m_textSpeedCount, std::to_string(truncated(boat->speed)));
    setText(m_textMoveCount, std::to_string(truncated(boat->move)));
    // Each gauge is the boat's value over a maximum from the common table: a carry of 30 against a
    // maximum of 120 fills 0.25. share does not clamp, so the maxima have to be at least as high
    // as the best boat's values for the fill to stay within 1.
    if (Engine::Image* g = m_imgCarryGauge.get())
        g->setFillAmount(share(static_cast<float>(boat->carry), tables.getCommonFloatValue(eCommon::BoatMaxCarry)));
    if (Engine::Image* g = m_imgSpeedGauge.get())
        g->setFillAmount(share(boat->speed, tables.getCommonFloatValue(eCommon::BoatMaxSpeed)));
    if (Engine::Image* g = m_imgMoveGauge.get())
        g->setFillAmount(share(boat->move, tables.getCommonFloatValue(eCommon::BoatMaxMove)));

    const UserBoat& boats = User::instance().userBoat();
    const bool owned = boats.isAcquired(m_tableId);
    // Equipped also requires owned, which leaves three states: locked with the buy button, owned
    // with the equip button, and equipped with neither button.
    const bool equipped = owned && boats.equipId() == m_tableId;
    setActive(m_objLockImage, !owned);
    setActive(m_btnBuy, !owned);
    setActive(m_defaultBg, !equipped);
    setActive(m_equippedPanel, equipped);
    setActive(m_btnEquip, owned && !equipped);
    setColor(m_imgValueBg, equipped ? m_colorEquippedValueBg : m_colorUnequippedValueBg);
    // Has to come after setIcon, which painted the icon white. That same white is what clears the
    // lock tint on the first refresh after the boat is bought.
    if (!owned)
        if (Engine::Image* icon = m_imgIcon.get()) icon->setColor(m_colorIconLock);
}

void UIBoatLayoutGroupItem::onEquip() {
    User& user = User::instance();
    // A boat cannot be changed while anything is carried; the player gets a toast and the equipped
    // boat stays as it was.
    if (user.userCarry().count() > 0) {
        toast(StringHelper::get(EquipmentStrings::kBagNotEmpty));
        return;
    }
    user.userBoat().equip(m_tableId);
}

void UIBoatLayoutGroupItem::onBuy() {
    // The lookup comes before the payment, so an id without a table row costs no gold.
    const BoatRow* boat = HudSupport::row<BoatTable>(eTable::Boat, m_tableId);
    if (!boat) {
        Corvex::Console::error("Unmatched table Id : {0}", m_tableId);
        return;
    }
    if (!pay(boat->price)) return;
    // Reached only once the gold has been taken. The row is not redrawn by this method itself.
    User::instance().userBoat().acquire(m_tableId);
    toastAcquired(EquipmentStrings::kBoat);
}

// ---- Crew row --------------------------------------------------------------------------------------------

void UICrewLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UICrewLayoutGroupItemCreateData*>(createData);
    refreshData(data ? data->tableId : 0);
}

// Like the boat row, sets the id and redraws in one step.
void UICrewLayoutGroupItem::refreshData(int tableId) {
    m_tableId = tableId;
    refresh();
}

void UICrewLayoutGroupItem::refresh() {
    // An id of 0 or less is not looked up and ends in the same error as an id without a row.
    const CrewRow* crew = m_tableId > 0 ? HudSupport::row<CrewTable>(eTable::Crew, m_tableId) : nullptr;
    if (!crew) {
        Corvex::Console::error("Unmatched table Id : {0}", m_tableId);
        return;
    }
    setIcon(m_imgIcon, crew->spriteName, Engine::Color::white());
    setText(m_textName, StringHelper::get(crew->nameId));
    setText(m_textPrice, ExtensionHelper::intComma(crew->price));
    // With ads switched off onAdsBuy grants at once without showing one, so the icon is hidden to
    // match.
    setActive(m_objAdsIcon, !isNoAdsSet());
    // The rate is stored as a fraction and shown as a percentage: 0.25 is passed to the string as
    // 25. A crew with no bonus gets no rate text, and the background behind it is hidden too.
    const bool hasRate = crew->goldBonusRate > 0.0f;
    setText(m_textRate, hasRate ? StringHelper::get(EquipmentStrings::kGoldRate, {crew->goldBonusRate * 100.0f}) : "");
    setActive(m_imgRateBg, hasRate);

    const UserCrew& crews = User::instance().userCrew();
    const bool owned = crews.isAcquired(m_tableId);
    const bool equipped = owned && crews.equipId() == m_tableId;
    setActive(m_objLockImage, !owned);
    // An unowned crew shows exactly one of the two buttons: the price for Gold, and the ad button
    // for every other price type. Both go once the crew is owned.
    setActive(m_btnBuy, !owned && crew->priceType == ePriceType::Gold);
    setActive(m_btnAds, !owned && crew->priceType != ePriceType::Gold);
    setActive(m_defaultBg, !equipped);
    setActive(m_equippedPanel, equipped);
    setActive(m_btnEquip, owned && !equipped);
    setColor(m_imgRateBg, equipped ? m_colorEquippedRateBg : m_colorUnequippedRateBg);
    // Tinted after setIcon for the same reason as in the boat row: setIcon resets the colour to
    // white.
    if (!owned)
        if (Engine::Image* icon = m_imgIcon.get()) icon->setColor(m_colorIconLock);
}

// Crews can be changed at any time here; the empty bag rule in the boat row's onEquip does not
// apply.
void UICrewLayoutGroupItem::onEquip() { User::instance().userCrew().equip(m_tableId); }

void UICrewLayoutGroupItem::onBuy() {
    const CrewRow* crew = HudSupport::row<CrewTable>(eTable::Crew, m_tableId);
    if (!crew) {
        Corvex::Console::error("Unmatched table Id : {0}", m_tableId);
        return;
    }
    // The row was checked above because grant() returns silently when it finds none, which after
    // this line would take the gold and give nothing.
    if (!pay(crew->price)) return;
    grant();
}

// Grants the crew for a watched ad, or right away when ads are switched off. The id is checked
// first, so no ad is shown for a crew that has no table row.
void UICrewLayoutGroupItem::onAdsBuy() {
    if (!HudSupport::row<CrewTable>(eTable::Crew, m_tableId)) {
        Corvex::Console::error("Unmatched table Id : {0}", m_tableId);
        return;
    }
    // The grant without an ad returns before the callback is set up, so it logs no ad event.
    if (isNoAdsSet()) {
        grant();
        return;
    }
    if (!GameAdsManager::initialized()) {
        Corvex::Console::error("UICrewLayoutGroupItem: no ad manager for crew {0}", m_tableId);
        return;
    }
    // The callback runs later and may outlive this row, so it holds a Ref and its own copy of the
    // id instead of the bare this pointer.
    const int crewId = m_tableId;
    Engine::Ref<UICrewLayoutGroupItem> self(this);
    GameAdsManager::instance()->showAds(eAdsSystem::FreeCostume, [self, crewId](bool rewarded) {
        // An ad that ends without a reward grants nothing and logs nothing.
        if (!rewarded) return;
        GameServices::logEvent(eAnalyticsEvent::EventAds, eAnalyticsParameter::AdsReward,
                               std::string(eAnalyticsParameterValue::AdsFreeCrew_) + std::to_string(crewId));
        // A watched ad grants even when the row went while it played.
        if (UICrewLayoutGroupItem* row = self.get()) {
            row->grant();
            return;
        }
        // The row is gone, so the steps of grant() are repeated from the copied id; a change to
        // one belongs in the other. The crew itself needs only the id, while the costume needs the
        // table row to name it.
        const CrewRow* crew = HudSupport::row<CrewTable>(eTable::Crew, crewId);
        User& user = User::instance();
        user.userCrew().acquire(crewId);
        if (crew) {
            user.userCostume().acquire(crew->costumeId);
            user.userCostume().setNewAcquired(crew->costumeId, true);
            HudSupport::raise<UICostumeLayoutGroupRefreshEventArgs>();
        }
        toastAcquired(EquipmentStrings::kCrew);
    });
}

// Shared last step of the gold, ad and no-ads paths. It takes no payment and does not check for
// one, so a caller must have settled that first. The crew's costume is acquired with it and
// flagged as new.
void UICrewLayoutGroupItem::grant() {
    const CrewRow* crew = HudSupport::row<CrewTable>(eTable::Crew, m_tableId);
    if (!crew) return;
    User& user = User::instance();
    user.userCrew().acquire(m_tableId);
    user.userCostume().acquire(crew->costumeId);
    user.userCostume().setNewAcquired(crew->costumeId, true);
    // acquire redrew the costume list before the flag was set: once more, so its row shows the marker.
    HudSupport::raise<UICostumeLayoutGroupRefreshEventArgs>();
    // Shown last, when the crew and the costume are both already in the user's modules.
    toastAcquired(EquipmentStrings::kCrew);
}

// ---- Costume row -----------------------------------------------------------------------------------------

void UICostumeLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UICostumeLayoutGroupItemCreateData*>(createData);
    // Missing create data gives id 0, for which refresh returns without a message, unlike the boat
    // and crew rows.
    m_costumeId = data ? data->costumeId : 0;
    refresh();
}

void UICostumeLayoutGroupItem::refresh() {
    if (m_costumeId <= 0) return;
    // Everything is switched off first and the branches below switch on only what their state
    // needs, so a panel from the previous state cannot stay visible.
    setActive(m_equippedPanel, false);
    setActive(m_unequippedPanel, false);
    setActive(m_objLockPanel, false);
    setActive(m_objLockImage, false);
    setActive(m_objNewPanel, false);
    Engine::Color iconColor = m_colorIconNormal;
    const UserCostume& costumes = User::instance().userCostume();
    // An equipped id that is not acquired does not count as equipped and falls through to the
    // locked look.
    if (costumes.equipId() == m_costumeId && costumes.isAcquired(m_costumeId)) {
        setActive(m_equippedPanel, true);
    } else if (costumes.isAcquired(m_costumeId)) {
        setActive(m_unequippedPanel, true);
        // The new marker appears only on a costume that is owned but not worn; the equipped branch
        // leaves it off even when the flag is set.
        setActive(m_objNewPanel, costumes.isNewAcquired(m_costumeId));
    } else {
        setActive(m_objLockPanel, true);
        setActive(m_objLockImage, true);
        iconColor = m_colorIconLock;
    }
    // The lookup comes after the state panels, so an id without a row still shows its lock or
    // equipped state but keeps its earlier name, hint and icon.
    const CostumeRow* costume = HudSupport::row<CostumeTable>(eTable::Costume, m_costumeId);
    if (!costume) {
        Corvex::Console::error("Unmatched table Id : {0}", m_costumeId);
        return;
    }
    setText(m_textName, StringHelper::get(costume->nameId));
    setText(m_textHint, StringHelper::get(costume->hintDescId));
    // The colour was already chosen by the state above and goes in with the sprite, so no second
    // tint is needed as in the boat and crew rows.
    setIcon(m_imgIcon, costume->spriteName, iconColor);
}

void UICostumeLayoutGroupItem::onEquip() {
    UserCostume& costumes = User::instance().userCostume();
    costumes.equip(m_costumeId);
    // Wearing a costume uses up its new flag. If it stayed set, the marker would come back as soon
    // as another costume was put on and this row was drawn as owned but not worn.
    costumes.setNewAcquired(m_costumeId, false);
    setActive(m_objNewPanel, false);
}

// ---- Lists -----------------------------------------------------------------------------------------------

void UIEquipmentListBase::refreshRows() {
    // Redraws the existing rows in place and neither adds nor removes any; the set of rows is
    // fixed when initialize runs.
    for (UILayoutGroupItem* item : items()) item->refresh();
}

// Dropping the stored handles is all the unsubscribing done here. It can run again on an empty
// vector without effect, which matters because both onDestroy and Dispose call it.
void UIEquipmentListBase::removeEvents() { m_subscriptions.clear(); }

void UIEquipmentListBase::onDestroy() {
    // The handles go before the base class tears the list down, so a refresh event should not find
    // a list whose rows are already being removed.
    removeEvents();
    UILayoutGroup::onDestroy();
}

void UIEquipmentListBase::Dispose(bool disposing) {
    // The handles are dropped only in an explicit dispose, while the base is called in either case
    // and told which one it is.
    if (disposing) removeEvents();
    UILayoutGroup::Dispose(disposing);
}

// Adds one handle per call, so it must follow a removeEvents; initialize ensures that by disposing
// first.
void UIBoatLayoutGroup::addEvents() {
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUIBoatLayoutGroupEvent::Refresh, this,
                                                                      &UIBoatLayoutGroup::onRefreshEvent));
}

void UIBoatLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    // A recycled window opens on a fresh list.
    Dispose(true);
    UILayoutGroup::initialize(createData);
    addEvents();
    // Boats come from the user's boat module, not from the table, and refresh decides for each
    // whether it is shown as locked.
    for (const auto& [id, boat] : User::instance().userBoat().getBoatsEnumerator()) {
        UIBoatLayoutGroupItemCreateData data;
        data.tableId = id;
        addItem<UIBoatLayoutGroupItem>(data);
    }
}

void UICrewLayoutGroup::addEvents() {
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUICrewLayoutGroupEvent::Refresh, this,
                                                                      &UICrewLayoutGroup::onRefreshEvent));
}

void UICrewLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    // Must stay first. Without it a second initialize would push a second handle beside the old
    // one, and a single refresh event would redraw the list twice.
    Dispose(true);
    UILayoutGroup::initialize(createData);
    addEvents();
    // As with boats, the user's crew module supplies the ids and their order.
    for (const auto& [id, crew] : User::instance().userCrew().getCrewsEnumerator()) {
        UICrewLayoutGroupItemCreateData data;
        data.tableId = id;
        addItem<UICrewLayoutGroupItem>(data);
    }
}

void UICostumeLayoutGroup::addEvents() {
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUICostumeLayoutGroupEvent::Refresh, this,
                                                                      &UICostumeLayoutGroup::onRefreshEvent));
}

void UICostumeLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    Dispose(true);
    UILayoutGroup::initialize(createData);
    // Subscribes before the table check, so a list left empty by a missing table still holds its
    // handle until it is disposed.
    addEvents();
    const auto* table = UserModuleSupport::table<CostumeTable>(eTable::Costume);
    if (!table) {
        Corvex::Console::error("UICostumeLayoutGroup: no costume table");
        return;
    }
    // Costumes are listed from the table, not from the user's module, so those not yet acquired
    // appear as locked rows with their hint.
    for (int id : table->getIds()) {
        UICostumeLayoutGroupItemCreateData data;
        data.costumeId = id;
        addItem<UICostumeLayoutGroupItem>(data);
    }
}

namespace {
// The lists add no fields of their own and take those of UILayoutGroup through base. The quoted
// names are how templates refer to these classes, so renaming a class means keeping the string or
// changing the templates with it.
const auto kBoatList = Engine::TemplateFields<UIBoatLayoutGroup>("UIBoatLayoutGroup").base<UILayoutGroup>();
const auto kCrewList = Engine::TemplateFields<UICrewLayoutGroup>("UICrewLayoutGroup").base<UILayoutGroup>();
const auto kCostumeList = Engine::TemplateFields<UICostumeLayoutGroup>("UICostumeLayoutGroup").base<UILayoutGroup>();

using Boat = UIBoatLayoutGroupItem;
// Fields are filled and button methods found by the quoted names. A member missing from this chain
// would not be set from the template, and the helpers above would then skip that widget without an
// error.
const Engine::TemplateFields<Boat> kBoatRow = Engine::TemplateFields<Boat>("UIBoatLayoutGroupItem")
                                                  .field("m_imgIcon", &Boat::m_imgIcon)
                                                  .field("m_textName", &Boat::m_textName)
                                                  .field("m_textPrice", &Boat::m_textPrice)
                                                  .field("m_textCarry", &Boat::m_textCarry)
                                                  .field("m_textSpeed", &Boat::m_textSpeed)
                                                  .field("m_textMove", &Boat::m_textMove)
                                                  .field("m_textCarryCount", &Boat::m_textCarryCount)
                                                  .field("m_textSpeedCount", &Boat::m_textSpeedCount)
                                                  .field("m_textMoveCount", &Boat::m_textMoveCount)
                                                  .field("m_imgCarryGauge", &Boat::m_imgCarryGauge)
                                                  .field("m_imgSpeedGauge", &Boat::m_imgSpeedGauge)
                                                  .field("m_imgMoveGauge", &Boat::m_imgMoveGauge)
                                                  .field("m_imgValueBg", &Boat::m_imgValueBg)
                                                  .field("m_btnEquip", &Boat::m_btnEquip)
                                                  .field("m_btnBuy", &Boat::m_btnBuy)
                                                  .field("m_equippedPanel", &Boat::m_equippedPanel)
                                                  .field("m_defaultBg", &Boat::m_defaultBg)
                                                  .field("m_objLockImage", &Boat::m_objLockImage)
                                                  .field("m_colorIconLock", &Boat::m_colorIconLock)
                                                  .field("m_colorEquippedValueBg", &Boat::m_colorEquippedValueBg)
                                                  .field("m_colorUnequippedValueBg", &Boat::m_colorUnequippedValueBg)
                                                  .method("onEquip", &Boat::onEquip)
                                                  .method("onBuy", &Boat::onBuy)
                                                  .method("onClick", &Boat::onClick);

using Crew = UICrewLayoutGroupItem;
// Besides equip and the gold purchase, onAdsBuy is listed so that the ad button can reach it.
const Engine::TemplateFields<Crew> kCrewRow = Engine::TemplateFields<Crew>("UICrewLayoutGroupItem")
                                                  .field("m_imgIcon", &Crew::m_imgIcon)
                                                  .field("m_textName", &Crew::m_textName)
                                                  .field("m_textRate", &Crew::m_textRate)
                                                  .field("m_imgRateBg", &Crew::m_imgRateBg)
                                                  .field("m_textPrice", &Crew::m_textPrice)
                                                  .field("m_btnEquip", &Crew::m_btnEquip)
                                                  .field("m_btnBuy", &Crew::m_btnBuy)
                                                  .field("m_btnAds", &Crew::m_btnAds)
                                                  .field("m_objAdsIcon", &Crew::m_objAdsIcon)
                                                  .field("m_equippedPanel", &Crew::m_equippedPanel)
                                                  .field("m_defaultBg", &Crew::m_defaultBg)
                                                  .field("m_objLockImage", &Crew::m_objLockImage)
                                                  .field("m_colorIconLock", &Crew::m_colorIconLock)
                                                  .field("m_colorEquippedRateBg", &Crew::m_colorEquippedRateBg)
                                                  .field("m_colorUnequippedRateBg", &Crew::m_colorUnequippedRateBg)
                                                  .method("onEquip", &Crew::onEquip)
                                                  .method("onBuy", &Crew::onBuy)
                                                  .method("onAdsBuy", &Crew::onAdsBuy)
                                                  .method("onClick", &Crew::onClick);

using Costume = UICostumeLayoutGroupItem;
// Equip is the only action here, as this row sells nothing; in this code a costume is acquired
// only together with its crew.
const Engine::TemplateFields<Costume> kCostumeRow = Engine::TemplateFields<Costume>("UICostumeLayoutGroupItem")
                                                        .field("m_imgIcon", &Costume::m_imgIcon)
                                                        .field("m_textName", &Costume::m_textName)
                                                        .field("m_textHint", &Costume::m_textHint)
                                                        .field("m_equippedPanel", &Costume::m_equippedPanel)
                                                        .field("m_unequippedPanel", &Costume::m_unequippedPanel)
                                                        .field("m_objLockPanel", &Costume::m_objLockPanel)
                                                        .field("m_objLockImage", &Costume::m_objLockImage)
                                                        .field("m_objNewPanel", &Costume::m_objNewPanel)
                                                        .field("m_colorIconNormal", &Costume::m_colorIconNormal)
                                                        .field("m_colorIconLock", &Costume::m_colorIconLock)
                                                        .method("onEquip", &Costume::onEquip);
}  // namespace
