/*
 * Fills the ticket shop list with one row per TicketShop table row and sells the row's tickets for
 * gold. A row keeps just its TicketShop id and looks up the shop, ticket and price rows again
 * whenever it needs them. Drawing and buying both get the cost from price(), which for a PVP
 * ticket depends on the price step stored in the user's PVP settings. A purchase passes the gold
 * check and then the ticket limit, moves the PVP step on, pays, adds the tickets and redraws the
 * row.
 */
#include "Scripts/UI/LayoutGroup/UITicketLayoutGroup.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TextFormat.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupPool.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserPVPSettings.h"
#include "Scripts/User/UserTicket.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
// Registers the list's type under its name, with the bindable fields taken over from the base
// registration.
const Engine::TemplateFields<UITicketLayoutGroup> kListFields =
    Engine::TemplateFields<UITicketLayoutGroup>("UITicketLayoutGroup").base<UILayoutGroup>();

// The quoted names are what a template binds by, so renaming a member here means keeping its
// string or changing the templates too. onClick is registered as a method so that a template's
// button can call it.
const Engine::TemplateFields<UITicketLayoutGroupItem> kItemFields =
    Engine::TemplateFields<UITicketLayoutGroupItem>("UITicketLayoutGroupItem")
        .field("m_imgIcon", &UITicketLayoutGroupItem::m_imgIcon)
        .field("m_imgIconWhite", &UITicketLayoutGroupItem::m_imgIconWhite)
        .field("m_textTitle", &UITicketLayoutGroupItem::m_textTitle)
        .field("m_textDesc", &UITicketLayoutGroupItem::m_textDesc)
        .field("m_textPrice", &UITicketLayoutGroupItem::m_textPrice)
        .field("m_textCount", &UITicketLayoutGroupItem::m_textCount)
        .method("onClick", &UITicketLayoutGroupItem::onClick);

// A text the template left unset is skipped, so a row may lack some of its labels.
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

void toast(const std::string& text) {
    if (GameUIManager* ui = HudSupport::ui()) ui->openToastWindow(text, nullptr, UITicketLayoutGroupItem::kToastDelay, true);
}
}  // namespace

// Without the table the list keeps its base setup and stays empty. Each row is handed an id rather
// than a pointer into the table.
void UITicketLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    UILayoutGroup::initialize(createData);
    const auto* table = UserModuleSupport::table<TicketShopTable>(eTable::TicketShop);
    if (!table) {
        Corvex::Console::error("UITicketLayoutGroup: the TicketShop table is not loaded");
        return;
    }
    for (const TicketShopRow& row : table->rows()) {
        UITicketLayoutGroupItemCreateData data;
        data.ticketShopId = row.id;
        UILayoutGroupPool::add<UITicketLayoutGroupItem>(*this, data);
    }
}

// Null when the table has no row of this id, which includes the id 0 of a row that got no create
// data.
const TicketShopRow* UITicketLayoutGroupItem::shopRow() const {
    return UserTimeSupport::findRow<TicketShopTable>(eTable::TicketShop, m_ticketShopId);
}

// Goes through the shop row to its ticket row, and is null when either one is missing.
const TicketRow* UITicketLayoutGroupItem::ticketRow() const {
    const TicketShopRow* shop = shopRow();
    return shop ? UserTimeSupport::findRow<TicketTable>(eTable::Ticket, shop->ticketId) : nullptr;
}

// A ticket of any type but PVP costs its shop row's fixed price. For PVP the shop row's price is
// ignored and the user's current step selects a TicketPrice row. The -1 for missing rows lets
// callers tell "no price" from a price of 0.
int UITicketLayoutGroupItem::price() const {
    const TicketShopRow* shop = shopRow();
    const TicketRow* ticket = ticketRow();
    if (!shop || !ticket) {
        Corvex::Console::error("UITicketLayoutGroupItem: TicketShop row {0} or its ticket is missing", m_ticketShopId);
        return -1;
    }
    if (ticket->ticketType != eTicketType::PVP) return shop->price;
    const int step = User::instance().userPVPSettings().curPVPTicketValueId();
    const auto* priceRow = UserTimeSupport::findRow<TicketPriceTable>(eTable::TicketPrice, step);
    if (!priceRow) {
        Corvex::Console::error("UITicketLayoutGroupItem: no TicketPrice row {0}", step);
        return -1;
    }
    return priceRow->price;
}

// The id must be set before refresh, since all lookups start from it. Create data of another type
// gives id 0.
void UITicketLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UITicketLayoutGroupItemCreateData*>(createData);
    m_ticketShopId = data ? data->ticketShopId : 0;
    refresh();
}

// Rewrites the whole row from the tables, so it can be called at any time after initialize. With a
// row missing, the price is blanked and the other widgets keep what they showed.
void UITicketLayoutGroupItem::refresh() {
    const TicketShopRow* shop = shopRow();
    const TicketRow* ticket = ticketRow();
    if (!shop || !ticket) {
        Corvex::Console::error("UITicketLayoutGroupItem: TicketShop row {0} or its ticket is missing", m_ticketShopId);
        setText(m_textPrice, "");
        return;
    }
    setIcon(m_imgIcon, shop->colorIconName);
    setIcon(m_imgIconWhite, shop->whiteIconName);
    setText(m_textTitle, StringHelper::get(shop->nameId));
    setText(m_textDesc, StringHelper::get(shop->descId));
    setText(m_textCount, Engine::TextFormat::format("x{0}", shop->rewardTicket));
    // This has to come before price(): the daily reset may put the step back to the start of the
    // chain, and the price would otherwise be drawn from the old step.
    if (ticket->ticketType == eTicketType::PVP) User::instance().userPVPSettings().checkThenApplyResetWork();
    const int cost = price();
    // A failed price lookup shows an empty label instead of "-1".
    setText(m_textPrice, cost < 0 ? std::string() : ExtensionHelper::intComma(cost));
}

// The checks run before anything changes, so a refused purchase leaves gold, tickets and price
// step as they were. Lack of gold is reported ahead of the ticket limit when both apply.
void UITicketLayoutGroupItem::onClick() {
    const TicketShopRow* shop = shopRow();
    const TicketRow* ticket = ticketRow();
    // Read once, before the step moves on, so the amount checked, the amount reported as missing
    // and the amount paid are the same.
    const int cost = price();
    if (!shop || !ticket || cost < 0) return;
    User& user = User::instance();
    const int owned = user.userTicket().getCount(ticket->id);
    UserCurrency& currency = user.userCurrency();
    if (!currency.canDecreaseGold(cost)) {
        // A damaged negative balance counts as none, so the difference always fits.
        const long long gold = currency.gold() < 0 ? 0 : static_cast<long long>(currency.gold());
        // With a cost of 500 and 120 gold the toast names 380; with a balance of -20 it names the
        // full 500.
        const long long missing = static_cast<long long>(cost) - gold;
        toast(StringHelper::get(kTextNotEnoughGold, {ExtensionHelper::longComma(missing)}));
        return;
    }
    // A negative maxCount means no limit. With a maxCount of 10, owning 9 passes and owning 10
    // stops the purchase.
    if (ticket->maxCount >= 0 && owned >= ticket->maxCount) {
        toast(StringHelper::get(kTextLimit));
        return;
    }
    if (ticket->ticketType == eTicketType::PVP) {
        UserPVPSettings& settings = user.userPVPSettings();
        const auto* step = UserTimeSupport::findRow<TicketPriceTable>(eTable::TicketPrice, settings.curPVPTicketValueId());
        // The chain ends at a row whose nextId is 0 or less; there the step stays put, and later
        // purchases keep paying that last price.
        if (step && step->nextId > 0) settings.setCurPVPTicketValueId(step->nextId);
        // Stored at once: a price step bought must not come back after a crash or a kill.
        settings.saveData();
    }
    currency.decreaseGold(cost);
    user.userTicket().acquireTicket(ticket->id, shop->rewardTicket);
    toast(StringHelper::get(kTextAcquired, {StringHelper::get(shop->nameId)}));
    // The shop row id is part of the parameter name, so each shop row is counted separately.
    GameServices::logEvent(eAnalyticsEvent::EventPVPItem,
                           std::string(eAnalyticsParameter::PvpTicketBuyCount_) + std::to_string(shop->id),
                           eAnalyticsParameterValue::Count);
    // Redraws the price, which for a PVP ticket now comes from the step just stored.
    refresh();
}
