/*
 * Draws a fish cell whose look and tap action depend on its item type, and carries out selling a
 * fish or sending it to the aquarium. Data enters through refreshByData(), which stores the keys,
 * sets up the panels for the type and then draws the fish itself. Selling and sending first lock
 * the button and change the user's data, then let the cell float up and fade before it leaves its
 * list. Cells are pooled, so initialize() and Dispose() have to undo what the last use left
 * behind.
 */
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroupItem.h"

#include <cmath>
#include <optional>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Map/AquariumFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Services/IFieldScene.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIFishInfoWindow/UIFishInfoWindowCreateData.h"
#include "Scripts/UI/Window/UISendAquariumWindow/UISendAquariumWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"
#include "Scripts/User/UserCatalog.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserQuest.h"

namespace {
const Engine::TemplateFields<UIFishLayoutGroupItem> kTemplateFields =
    Engine::TemplateFields<UIFishLayoutGroupItem>("UIFishLayoutGroupItem")
        .field("m_fishIcon", &UIFishLayoutGroupItem::m_fishIcon)
        .field("m_imgStars", &UIFishLayoutGroupItem::m_imgStars)
        .field("m_objFishMiniIcon", &UIFishLayoutGroupItem::m_objFishMiniIcon)
        .field("m_objDecoMiniIcon", &UIFishLayoutGroupItem::m_objDecoMiniIcon)
        .field("m_objPricePanel", &UIFishLayoutGroupItem::m_objPricePanel)
        .field("m_textPrice", &UIFishLayoutGroupItem::m_textPrice)
        .field("m_textBonusPrice", &UIFishLayoutGroupItem::m_textBonusPrice)
        .field("m_sendTriangle", &UIFishLayoutGroupItem::m_sendTriangle)
        .field("m_imgCheckMark", &UIFishLayoutGroupItem::m_imgCheckMark)
        .field("m_activeMarkColor", &UIFishLayoutGroupItem::m_activeMarkColor)
        .field("m_deactiveMarkColor", &UIFishLayoutGroupItem::m_deactiveMarkColor)
        .field("m_rectPanel", &UIFishLayoutGroupItem::m_rectPanel)
        .field("m_canvasGroupPanel", &UIFishLayoutGroupItem::m_canvasGroupPanel)
        .method("onClick", &UIFishLayoutGroupItem::onClick);

// Null for an id without a row, so each caller chooses its own fallback.
const FishRow* fishRow(int id) { return HudSupport::row<FishTable>(eTable::Fish, id); }

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}

bool isCaught(int fishId) { return User::instance().userCatalog().containFish(fishId); }

// Raise this only after the carried fish have changed, so that listeners reading them see the new
// state.
void raiseCarryRefresh() {
    using Corvex::Events::EventManager;
    EventManager::Invoke(EventManager::Allocate<UICarryRefreshEventArgs>()->Config());
}

AquariumFieldMap* aquariumField() {
    // Checked first, since the manager may not exist yet when a cell asks for the field.
    if (!GameSceneManager::initialized()) return nullptr;
    IFieldScene* scene = nullptr;
    // The field is available only while the aquarium is the current scene. Elsewhere the caller
    // gets null and skips the visible part.
    if (!GameSceneManager::instance()->tryGetCurrentScene(eScene::Aquarium, scene)) return nullptr;
    MapManager* maps = scene->mapMgr();
    return maps ? maps->getFieldMap<AquariumFieldMap>() : nullptr;
}
}  // namespace

// A fraction of the price, so 0.25 means a quarter more gold. Without a matching crew row the
// bonus is 0.
float UIFishLayoutGroupItem::crewGoldBonusRate() {
    const CrewRow* crew = HudSupport::row<CrewTable>(eTable::Crew, User::instance().userCrew().equipId());
    return crew ? crew->goldBonusRate : 0.0f;
}

long long UIFishLayoutGroupItem::truncGold(float value) {
    // Gold is whole; a bad rate or an overflowing sum must not reach the purse as garbage.
    if (!std::isfinite(value) || value < 0.0f || value >= 9.0e15f) {
        Corvex::Console::error("Gold value {0} is out of range", static_cast<double>(value));
        return 0;
    }
    // Drops the fraction and never rounds up: 187.5 becomes 187.
    return static_cast<long long>(std::trunc(value));
}

std::string UIFishLayoutGroupItem::bonusText(float rate, long long price) {
    const float bonus = rate * static_cast<float>(price);
    // Written as a negated comparison so that NaN also ends here, which a plain "bonus <= 0" would
    // let through.
    if (!(bonus > 0.0f)) return "";
    const long long whole = truncGold(bonus);
    // A bonus under one coin shows no text. At rate 0.25 a price of 3 gives 0.75, cut to 0, while
    // a price of 150 gives 37.5 and shows "+37".
    if (whole <= 0) return "";
    return "+" + ExtensionHelper::longComma(whole);
}

// The button sits on the cell's own object and not in a template field. Without one, neither
// sellFish() nor sendAquarium() does anything.
void UIFishLayoutGroupItem::awake() { m_button = object()->getComponent<Engine::Button>(); }

// Names each missing widget at setup. The drawing code tests its references as well, so a cell
// lacking one still draws the rest.
void UIFishLayoutGroupItem::checkWidgets() {
    using Corvex::Console;
    Console::check(!m_fishIcon.empty(), "UIFishLayoutGroupItem m_fishIcon is null");
    Console::check(!m_imgStars.empty(), "UIFishLayoutGroupItem m_imgStars is empty");
    Console::check(!m_objFishMiniIcon.empty(), "UIFishLayoutGroupItem m_objFishMiniIcon is null");
    Console::check(!m_objDecoMiniIcon.empty(), "UIFishLayoutGroupItem m_objDecoMiniIcon is null");
    Console::check(!m_objPricePanel.empty(), "UIFishLayoutGroupItem m_objPricePanel is null");
    Console::check(!m_textPrice.empty(), "UIFishLayoutGroupItem m_textPrice is null");
    Console::check(!m_textBonusPrice.empty(), "UIFishLayoutGroupItem m_textBonusPrice is null");
    Console::check(!m_sendTriangle.empty(), "UIFishLayoutGroupItem m_sendTriangle is null");
    Console::check(!m_imgCheckMark.empty(), "UIFishLayoutGroupItem m_imgCheckMark is null");
    Console::check(!m_rectPanel.empty(), "UIFishLayoutGroupItem m_rectPanel is null");
    Console::check(!m_canvasGroupPanel.empty(), "UIFishLayoutGroupItem m_canvasGroupPanel is null");
}

void UIFishLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    checkWidgets();
    // A pooled cell comes back mid-move when its last list let it go.
    if (Engine::RectTransform* panel = m_rectPanel.get()) {
        // Stop the move before resetting the position. A tween still running would overwrite it,
        // and its completion would take the reused cell out of its new list.
        Engine::Tweens::kill(panel);
        panel->setAnchoredPosition({0.0f, 0.0f});
    }
    if (Engine::CanvasGroup* group = m_canvasGroupPanel.get()) Engine::Tweens::kill(group);
    // Selling and sending both switch the button off and leave it off, so a reused cell must get
    // it back here.
    if (Engine::Button* b = m_button.get()) b->setInteractable(true);
    m_isSendingAquarium = false;
    if (auto* data = dynamic_cast<UIFishLayoutGroupItemCreateData*>(createData)) refreshByData(*data);
    else refreshByData(UIFishLayoutGroupItemCreateData{});
}

// The fields must be stored first, because refreshByItemType() already reads the fish id, quest
// slot and forced-icon flag.
void UIFishLayoutGroupItem::refreshByData(const UIFishLayoutGroupItemCreateData& createData) {
    m_tableId = createData.tableId;
    m_eQuestSlot = createData._eQuestSlot;
    m_carryItem = createData.carryItem;
    m_forceActiveIcon = createData.forceActiveIcon;
    refreshByItemType(createData.itemType);
    refresh();
}

void UIFishLayoutGroupItem::setPanelAlpha(float alpha) {
    if (Engine::CanvasGroup* group = m_canvasGroupPanel.get()) group->setAlpha(alpha);
}

void UIFishLayoutGroupItem::refreshByItemType(ItemType type) {
    m_itemType = type;
    // Off for every type to begin with; only the sell and send cases turn it on again. This clears
    // the panel when a cell changes type.
    ExtensionHelper::setActive(m_objPricePanel.get(), false);
    // The mark is an image component, but visibility belongs to the object owning it. An unset
    // image gives null.
    Engine::Object* checkMark = m_imgCheckMark.get() ? m_imgCheckMark->object() : nullptr;
    switch (type) {
        case ItemType::SellFish:
        case ItemType::SendAquarium: {
            ExtensionHelper::setActive(m_objPricePanel.get(), true);
            ExtensionHelper::setActive(checkMark, false);
            ExtensionHelper::setActive(m_sendTriangle.get(), true);
            const FishRow* fish = fishRow(m_tableId);
            // A missing row counts as price 0, which also leaves the bonus text empty.
            const int price = fish ? fish->price : 0;
            setText(m_textPrice, ExtensionHelper::intComma(price));
            setText(m_textBonusPrice, bonusText(crewGoldBonusRate(), price));
            break;
        }
        case ItemType::Quest: {
            ExtensionHelper::setActive(checkMark, true);
            ExtensionHelper::setActive(m_sendTriangle.get(), false);
            setPanelAlpha(1.0f);
            // The mark is visible on every quest cell; its colour alone tells whether the quest
            // already has this fish.
            if (Engine::Image* mark = m_imgCheckMark.get())
                mark->setColor(User::instance().userQuest().containFishId(m_eQuestSlot, m_tableId) ? m_activeMarkColor
                                                                                                   : m_deactiveMarkColor);
            break;
        }
        default:
            ExtensionHelper::setActive(checkMark, false);
            ExtensionHelper::setActive(m_sendTriangle.get(), false);
            // The condition covers both tests before the choice is made: a forced or caught fish
            // is fully opaque, any other is half transparent.
            setPanelAlpha(m_forceActiveIcon || isCaught(m_tableId) ? 1.0f : 0.5f);
            break;
    }
}

void UIFishLayoutGroupItem::refresh() {
    // Without a fish id there is nothing to look up, so the cell keeps its current picture and no
    // error is logged.
    if (m_tableId <= 0) return;
    const FishRow* fish = fishRow(m_tableId);
    if (!fish) {
        Corvex::Console::error("UIFishLayoutGroupItem: no Fish row {0}", m_tableId);
        return;
    }
    HudSupport::setSprite(m_fishIcon.get(), fish->spriteName);
    ExtensionHelper::setActive(m_objFishMiniIcon.get(), fish->fishType == eFishType::Fish);
    ExtensionHelper::setActive(m_objDecoMiniIcon.get(), fish->fishType == eFishType::Deco);
    // The size value is used directly as the number of stars: a value of 2 turns on stars 0 and 1.
    // The loop also switches off the rest, which a bigger fish may have left on.
    const int stars = static_cast<int>(fish->eSizeType);
    for (size_t i = 0; i < m_imgStars.size(); ++i) {
        Engine::Image* star = m_imgStars[i].get();
        ExtensionHelper::setActive(star ? star->object() : nullptr, static_cast<int>(i) < stars);
    }
    const bool lit = m_forceActiveIcon || isCaught(m_tableId);
    // Black turns the sprite into a silhouette, so an uncaught fish shows its outline but not its
    // looks.
    if (Engine::Image* icon = m_fishIcon.get()) icon->setColor(lit ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1});
}

// The item type decides the action. A carried fish first goes through a window whose callback
// sends it, the send and sell types act at once, and the remaining types open the fish's info.
void UIFishLayoutGroupItem::onClick() {
    if (!m_canClick || m_tableId <= 0) return;
    GameUIManager* ui = HudSupport::ui();
    switch (m_itemType) {
        case ItemType::Fishnet: {
            if (!ui) return;
            UISendAquariumWindowCreateData data;
            data.tableId = m_tableId;
            // The window may call back long after this tap, so the callback goes through a
            // reference and checks it before use instead of holding a raw pointer.
            Engine::Ref<UIFishLayoutGroupItem> self(this);
            data.sendAquariumCallback = [self] {
                if (UIFishLayoutGroupItem* cell = self.get()) cell->sendAquarium();
            };
            ui->openSendAquariumWindow(data);
            break;
        }
        case ItemType::SendAquarium:
            sendAquarium();
            break;
        case ItemType::SellFish:
            sellFish();
            break;
        default: {
            if (!ui) return;
            UIFishInfoWindowCreateData data;
            data.fishId = m_tableId;
            data.forceActiveIcon = false;
            ui->openFishInfoWindow(data);
            break;
        }
    }
}

void UIFishLayoutGroupItem::sendAquarium() {
    Engine::Button* b = m_button.get();
    // The button doubles as a lock: once a send or sale has begun, further taps during the leaving
    // animation stop here.
    if (!b || !b->interactable() || m_isSendingAquarium) return;
    User& user = User::instance();
    // Tested before anything changes, so with a full aquarium the fish stays carried and the cell
    // can still be tapped.
    if (!user.userAquarium().canAddFish(kAquariumId, 1)) {
        if (GameUIManager* ui = HudSupport::ui()) ui->openToastWindow(StringHelper::get(kTextAquariumFull), nullptr, 1.0f, true);
        return;
    }
    m_isSendingAquarium = true;
    b->setInteractable(false);
    const UserAquarium::Slot* slot = user.userAquarium().addFish(kAquariumId, m_tableId);
    // Copied at once: the slot lives in the module's list, which a later add may move.
    const std::optional<UserAquarium::Slot> sent = slot ? std::optional<UserAquarium::Slot>(*slot) : std::nullopt;
    user.userCarry().removeFish(m_carryItem);
    GameServices::logEvent("EventSendAquarium");
    // Without a panel to animate, this removes the cell at once. The lines after it therefore work
    // from the local copy of the slot and not from the cell's fields.
    leaveList();
    // The fish is already stored in the user's aquarium. This only makes it appear when that scene
    // is on screen.
    if (AquariumFieldMap* field = aquariumField(); field && sent) {
        field->addFish(*sent);
        using Corvex::Events::EventManager;
        EventManager::Invoke(EventManager::Allocate<UIAquariumFishLayoutGroupRefreshEvent>()->Config());
    }
    raiseCarryRefresh();
}

void UIFishLayoutGroupItem::sellFish() {
    Engine::Button* b = m_button.get();
    if (!b || !b->interactable()) return;
    // Locked before the gold is paid, so a second tap cannot sell the same fish again.
    b->setInteractable(false);
    const FishRow* fish = fishRow(m_tableId);
    const float price = static_cast<float>(fish ? fish->price : 0);
    // Price and bonus are added before the fraction is cut: 150 at rate 0.25 is 187.5 and pays
    // 187, which agrees with the shown 150 and "+37".
    const long long gold = truncGold(price + price * crewGoldBonusRate());
    User& user = User::instance();
    user.userCurrency().increaseGold(gold);
    user.userCarry().removeFish(m_carryItem);
    leaveList();
    raiseCarryRefresh();
    refresh();
}

void UIFishLayoutGroupItem::leaveList() {
    Engine::Ref<UIFishLayoutGroupItem> self(this);
    if (Engine::CanvasGroup* group = m_canvasGroupPanel.get()) {
        // Starts the fade from full opacity, even for a cell drawn half transparent.
        group->setAlpha(1.0f);
        Engine::Tweens::fade(group, 0.0f, kMoveTime).setUnscaledTime().setEase(Engine::Ease::Linear);
    }
    // Runs when the move ends, by which time the cell may be gone, so it is looked up again
    // through the reference.
    auto remove = [self] {
        UIFishLayoutGroupItem* cell = self.get();
        if (!cell) return;
        if (UILayoutGroup* list = cell->parent(); list && list->removeItem(cell)) return;
        // A cell outside any list goes on its own.
        cell->Dispose();
    };
    Engine::RectTransform* panel = m_rectPanel.get();
    if (!panel) {
        remove();
        return;
    }
    // Relative to where the panel stands now, so the distance travelled is the same from any
    // start.
    const float end = panel->anchoredPosition().y + kMoveUp;
    // Move and fade share one duration, so the cell is fully faded when it is removed. Unscaled
    // time lets both finish while game time is slowed or stopped.
    Engine::Tweens::anchorPosY(panel, end, kMoveTime).setUnscaledTime().setEase(Engine::Ease::Linear).onComplete(remove);
}

void UIFishLayoutGroupItem::Dispose(bool disposing) {
    if (disposing) {
        // The tutorial's tag belongs to one list's first cell, not to the pooled object.
        if (object()->tag() == kTutorialTag) object()->setTag("Untagged");
        m_forceActiveIcon = false;
        // A cell waiting in the pool must not keep hold of a fish from its last list.
        m_carryItem.reset();
        m_itemType = ItemType::None;
        m_eQuestSlot = eQuestSlot::Normal;
    }
    // The base runs last, after the cell's own state is cleared.
    UILayoutGroupItem::Dispose(disposing);
}
