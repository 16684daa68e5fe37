/*
 * Sells profile icons and frames for PVP points. Each list makes one item per table row; the
 * item's initialize() stores its id and calls the shared show(), which makes the piece's widget,
 * writes its texts and sets the buttons through refresh(). The shared row holds the display and
 * buying steps and leaves the offer, ownership, widget and analytics name to the icon and frame
 * rows. Ownership is not kept in the row but asked of the user profile each time, so refresh()
 * must follow a purchase.
 */
#include "Scripts/UI/LayoutGroup/UIShopUserProfileLayoutGroups.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Local/eString.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupPool.h"
#include "Scripts/UI/Profile/ProfileRows.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserProfile.h"

namespace {
using Corvex::Console;
using HudSupport::setActive;

void setText(const Engine::Ref<Engine::Text>& ref, const std::string& value) {
    if (Engine::Text* text = ref.get()) TextExtension::setText(*text, value);
}

void toast(const std::string& text) {
    if (GameUIManager* ui = HudSupport::ui()) ui->openToastWindow(text, nullptr, 1.0f, true);
}

// Serves both the icon and the frame table because their rows use the same field names. The values
// are matched to Offer by position, so their order here must follow the order of its fields.
template <class Row>
UIShopUserProfileLayoutGroupItem::Offer offerOf(const Row& row) {
    return {row.resId, row.nameId, row.descId, row.point, row.acquiredType};
}

// The copy of a piece's template under the holder as the profile picture makes it; none (after an error
// line) when the row's resource cannot be made.
template <class Widget>
Widget* makePiece(int resId, Engine::Object* holder, const char* who) {
    if (!holder) {
        Console::error("{0}: no holder for resource {1}", who, resId);
        return nullptr;
    }
    ResourceManager* resources = ResourceManager::instance();
    // A missing resource manager ends in the same null widget and error line as a resource that
    // cannot be made.
    Widget* widget = resources ? resources->instantiate<Widget>(resId, holder) : nullptr;
    if (!widget) Console::error("{0}: resource {1} made no widget", who, resId);
    return widget;
}

// The id getter is passed in as a member pointer, so one search serves both lists; null items are
// passed over.
template <class Row, class List>
Row* findRow(const List& list, int id, int (Row::*idOf)() const) {
    return list.template findItem<Row>([id, idOf](Row* r) { return r && (r->*idOf)() == id; });
}
}  // namespace

// ---- the shared row

void UIShopUserProfileLayoutGroupItem::show(Engine::Object* holder) {
    // Without an offer the row keeps its texts and buttons as they are, and no widget is made.
    const std::optional<Offer> piece = offer();
    if (!piece) return;
    makeWidget(piece->resId, holder);
    setText(m_textTitle, StringHelper::get(piece->nameId));
    setText(m_textDesc, StringHelper::get(piece->descId));
    setText(m_textPrice, ExtensionHelper::intComma(piece->point));
    // Called even for a new row, since the buttons depend on what the player already owns.
    refresh();
}

void UIShopUserProfileLayoutGroupItem::refresh() {
    // Ownership is tested before the acquire type, so an event piece the player has shows the
    // acquired button, not the event one. The branches that set buttons set all three, which
    // leaves exactly one active whatever was shown before.
    if (isAcquired()) {
        setActive(m_objAcquiredButton, true);
        setActive(m_objBuyButton, false);
        setActive(m_objEventAcquiredButton, false);
        return;
    }
    const std::optional<Offer> piece = offer();
    if (!piece) return;
    switch (piece->acquiredType) {
        case eAcquireType::Event:
            setActive(m_objEventAcquiredButton, true);
            setActive(m_objAcquiredButton, false);
            setActive(m_objBuyButton, false);
            break;
        case eAcquireType::Buy:
            setActive(m_objBuyButton, true);
            setActive(m_objAcquiredButton, false);
            setActive(m_objEventAcquiredButton, false);
            break;
        default:
            // A free piece is owned from the start; its buttons stay as the template has them.
            break;
    }
}

// Runs the whole purchase: every check comes before the points are touched, so a refused touch
// changes nothing. The offer is read again here instead of being taken from what the row
// displayed.
void UIShopUserProfileLayoutGroupItem::onClick() {
    const std::optional<Offer> piece = offer();
    if (!piece) return;
    // The buy button shows only on a piece for sale that is not owned; a call from anywhere else pays nothing.
    if (isAcquired() || piece->acquiredType != eAcquireType::Buy) {
        Console::error("UIShopUserProfileLayoutGroupItem: piece {0} is not for sale", pieceId());
        return;
    }
    // A negative price must not reach the currency, where subtracting it could add points. A price
    // of 0 passes on to the balance check.
    if (piece->point < 0) {
        Console::error("UIShopUserProfileLayoutGroupItem: piece {0} has the price {1}", pieceId(), piece->point);
        return;
    }
    UserCurrency& currency = User::instance().userCurrency();
    if (!currency.canDecreasePVPPoint(piece->point)) {
        toast(StringHelper::get(eString::MsgNotEnoughPoint));
        return;
    }
    // Both modules write their record at once: the points paid and the piece owned survive a quit.
    currency.decreasePVPPoint(piece->point);
    acquire();
    toast(StringHelper::get(eString::MsgAcquire, {StringHelper::get(piece->nameId)}));
    // The piece id is joined to the end of the parameter name, so piece 12 is logged as the icon
    // or frame prefix followed by "12", and each piece is counted apart.
    GameServices::logEvent(eAnalyticsEvent::EventPVPItem, std::string(buyParameter()) + std::to_string(pieceId()),
                           "Count");
    // Asks for the ownership again, which replaces the buy button with the acquired one.
    refresh();
}

// ---- icon rows

void UIShopUserIconLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UIShopUserIconLayoutGroupItemCreateData*>(createData);
    // Has to be set before show(), because offer() and isAcquired() look the piece up by this id.
    // Create data of another type leaves 0.
    m_userIconId = data ? data->userIconId : 0;
    show(m_iconHolder.get());
}

std::optional<UIShopUserProfileLayoutGroupItem::Offer> UIShopUserIconLayoutGroupItem::offer() const {
    // A missing table row becomes an empty offer, which is what makes show() and onClick() stop
    // early; the class name is passed along to tell the lookup who asked.
    const UserIconRow* row = ProfileRows::icon(m_userIconId, "UIShopUserIconLayoutGroupItem");
    return row ? std::optional<Offer>(offerOf(*row)) : std::nullopt;
}

bool UIShopUserIconLayoutGroupItem::isAcquired() const {
    return User::instance().userProfile().isAcquiredIcon(m_userIconId);
}

void UIShopUserIconLayoutGroupItem::acquire() { User::instance().userProfile().acquireIcon(m_userIconId); }

const char* UIShopUserIconLayoutGroupItem::buyParameter() const { return eAnalyticsParameter::PvpProfileIconBuy_; }

void UIShopUserIconLayoutGroupItem::makeWidget(int resId, Engine::Object* holder) {
    // The old widget goes first, so a row initialized again does not end up with two icons under
    // one holder. If the new one cannot be made, m_userIcon is left empty.
    if (UIUserIcon* old = m_userIcon.get()) old->Dispose();
    m_userIcon = makePiece<UIUserIcon>(resId, holder, "UIShopUserIconLayoutGroupItem");
}

void UIShopUserIconLayoutGroupItem::Dispose(bool disposing) {
    // The icon widget was made by this row, so the row disposes it, and does so before the base
    // class part. With disposing false other objects are left alone.
    if (disposing) {
        if (UIUserIcon* icon = m_userIcon.get()) icon->Dispose();
        m_userIcon.reset();
    }
    UIShopUserProfileLayoutGroupItem::Dispose(disposing);
}

// ---- frame rows

void UIShopUserFrameLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UIShopUserFrameLayoutGroupItemCreateData*>(createData);
    // As in the icon row, the id comes before show(), which looks the frame up by it.
    m_userFrameId = data ? data->userFrameId : 0;
    show(m_frameHolder.get());
}

std::optional<UIShopUserProfileLayoutGroupItem::Offer> UIShopUserFrameLayoutGroupItem::offer() const {
    const UserFrameRow* row = ProfileRows::frame(m_userFrameId, "UIShopUserFrameLayoutGroupItem");
    return row ? std::optional<Offer>(offerOf(*row)) : std::nullopt;
}

bool UIShopUserFrameLayoutGroupItem::isAcquired() const {
    return User::instance().userProfile().isAcquiredFrame(m_userFrameId);
}

void UIShopUserFrameLayoutGroupItem::acquire() { User::instance().userProfile().acquireFrame(m_userFrameId); }

const char* UIShopUserFrameLayoutGroupItem::buyParameter() const { return eAnalyticsParameter::PvpProfileEdgeBuy_; }

void UIShopUserFrameLayoutGroupItem::makeWidget(int resId, Engine::Object* holder) {
    // Frames follow the same rule as icons: one widget per holder, with the old one disposed
    // before its replacement is made.
    if (UIUserFrame* old = m_userFrame.get()) old->Dispose();
    m_userFrame = makePiece<UIUserFrame>(resId, holder, "UIShopUserFrameLayoutGroupItem");
}

void UIShopUserFrameLayoutGroupItem::Dispose(bool disposing) {
    // Clearing the reference after the disposal keeps a second Dispose() from disposing the same
    // frame again.
    if (disposing) {
        if (UIUserFrame* frame = m_userFrame.get()) frame->Dispose();
        m_userFrame.reset();
    }
    UIShopUserProfileLayoutGroupItem::Dispose(disposing);
}

// ---- the lists

void UIShopUserIconLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    // Disposes what an earlier call set up before the base is initialized, so that filling the
    // list again does not add rows after the old ones.
    Dispose(true);
    UILayoutGroup::initialize(createData);
    const auto* table = UserModuleSupport::table<UserIconTable>(eTable::UserIcon);
    if (!table) {
        Console::error("UIShopUserIconLayoutGroup: no UserIcon table");
        return;
    }
    // No row is filtered out: pieces already owned or given by events are listed too, and
    // refresh() tells them apart by their buttons.
    for (const auto& row : *table) {
        UIShopUserIconLayoutGroupItemCreateData data;
        data.userIconId = row.id;
        UILayoutGroupPool::add<UIShopUserIconLayoutGroupItem>(*this, data);
    }
}

UIShopUserIconLayoutGroupItem* UIShopUserIconLayoutGroup::row(int userIconId) const {
    return findRow<UIShopUserIconLayoutGroupItem>(*this, userIconId, &UIShopUserIconLayoutGroupItem::userIconId);
}

void UIShopUserFrameLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    // The order matters here as in the icon list: dispose, initialize the base, then add rows.
    Dispose(true);
    UILayoutGroup::initialize(createData);
    const auto* table = UserModuleSupport::table<UserFrameTable>(eTable::UserFrame);
    if (!table) {
        Console::error("UIShopUserFrameLayoutGroup: no UserFrame table");
        return;
    }
    for (const auto& row : *table) {
        UIShopUserFrameLayoutGroupItemCreateData data;
        data.userFrameId = row.id;
        UILayoutGroupPool::add<UIShopUserFrameLayoutGroupItem>(*this, data);
    }
}

UIShopUserFrameLayoutGroupItem* UIShopUserFrameLayoutGroup::row(int userFrameId) const {
    return findRow<UIShopUserFrameLayoutGroupItem>(*this, userFrameId, &UIShopUserFrameLayoutGroupItem::userFrameId);
}

// ---- template fields

namespace {
// Registers the members both kinds of row share under the given type name. The holder differs
// between them, so each caller adds its own; without it makePiece() would find no holder and the
// row would show no picture.
template <class Item>
Engine::TemplateFields<Item> itemFields(const char* name) {
    return Engine::TemplateFields<Item>(name)
        .field("m_textTitle", &Item::m_textTitle)
        .field("m_textDesc", &Item::m_textDesc)
        .field("m_textPrice", &Item::m_textPrice)
        .field("m_objBuyButton", &Item::m_objBuyButton)
        .field("m_objAcquiredButton", &Item::m_objAcquiredButton)
        .field("m_objEventAcquiredButton", &Item::m_objEventAcquiredButton)
        .method("onClick", &Item::onClick);
}
const auto kIconItem =
    itemFields<UIShopUserIconLayoutGroupItem>("UIShopUserIconLayoutGroupItem").field("m_iconHolder", &UIShopUserIconLayoutGroupItem::m_iconHolder);
const auto kFrameItem = itemFields<UIShopUserFrameLayoutGroupItem>("UIShopUserFrameLayoutGroupItem")
                            .field("m_frameHolder", &UIShopUserFrameLayoutGroupItem::m_frameHolder);

const auto kIconList = Engine::TemplateFields<UIShopUserIconLayoutGroup>("UIShopUserIconLayoutGroup").base<UILayoutGroup>();
const auto kFrameList = Engine::TemplateFields<UIShopUserFrameLayoutGroup>("UIShopUserFrameLayoutGroup").base<UILayoutGroup>();
}  // namespace
