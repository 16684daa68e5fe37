/*
 * Shows one chest of the row and handles its click and its fly-in. refresh() picks between chest
 * icon and reward icon from the user's chest data, so the item itself stores only the uid and
 * table id. A click on a closed chest goes through the opening window, whose last callback marks
 * the chest opened and refreshes the icon. A fly-in hides the item in coGain(), raises the event
 * that moves a separate icon, and shows the item again in arrived().
 */
#include "Scripts/UI/UIPlayChestNotificator/UIPlayChestNotificatorItem.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Table/ChestTables.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/UI/UIPlayChestNotificator/UIPlayChestNotificator.h"
#include "Scripts/UI/UIPlayChestNotificator/UIPlayChestNotificatorItemCreateData.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/UIPlayChestNotificator/ChestWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"

void UIPlayChestNotificatorItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    // Create data of another type leaves both ids as they were, 0 on a new item, and refresh()
    // still runs.
    if (auto* data = dynamic_cast<UIPlayChestNotificatorItemCreateData*>(createData)) {
        m_uid = data->uid;
        m_chestId = data->chestId;
    }
    refresh();
}

bool UIPlayChestNotificatorItem::interactable() const { return m_button && m_button->interactable(); }

void UIPlayChestNotificatorItem::setInteractable(bool value) {
    if (m_button) m_button->setInteractable(value);
    // The particle follows the button's resulting state, not the value passed in; without a button
    // interactable() is false, so the particle stays off.
    HudSupport::setActive(m_objParticle, interactable());
}

// The chest sprite is set before the opened check, so it is current in both states. Exactly one of
// the two icons ends up active.
void UIPlayChestNotificatorItem::refresh() {
    const auto* row = HudSupport::row<ChestTable>(eTable::Chest, m_chestId);
    if (row) HudSupport::setSprite(m_chestIcon.get(), row->closeSpriteName);
    const UserChest& chests = User::instance().userChest();
    if (!chests.isOpened(m_uid)) {
        HudSupport::setActive(m_rewardIcon, false);
        HudSupport::setActive(m_chestIcon, true);
        return;
    }
    HudSupport::setActive(m_rewardIcon, true);
    HudSupport::setActive(m_chestIcon, false);
    const UserChest::Chest* chest = chests.getChest(m_uid);
    const auto* item = chest ? HudSupport::row<ItemTable>(eTable::Item, chest->itemId) : nullptr;
    // With no chest record or no Item row, the reward icon stays active with the sprite it already
    // had.
    if (!item) return;
    if (item->itemType != eItemType::Gold) {
        HudSupport::setSprite(m_rewardIcon.get(), item->colorIconName);
        return;
    }
    // Gold keeps whatever sprite it had for a chest of another type.
    if (!row) return;
    if (row->chestType == eChestType::Silver)
        HudSupport::setSprite(m_rewardIcon.get(), std::string(eSprite::IconGold_SilverChest));
    else if (row->chestType == eChestType::Gold)
        HudSupport::setSprite(m_rewardIcon.get(), std::string(eSprite::IconGold_GoldChest));
}

// An opened chest goes straight to its info window. A closed one gets the opening window first,
// and the info window follows from the callback.
void UIPlayChestNotificatorItem::onClick() {
    GameUIManager* ui = HudSupport::ui();
    if (!ui) return;
    UIChestInfoWindowCreateData info;
    info.uid = m_uid;
    info.chestId = m_chestId;
    if (User::instance().userChest().isOpened(m_uid)) {
        ui->openChestInfoWindow(info);
        return;
    }
    const auto* row = HudSupport::row<ChestTable>(eTable::Chest, m_chestId);
    UIChestOpenWindowCreateData open;
    open.chestType = row ? row->chestType : eChestType::None;
    // The callback may run after this item has gone, so it carries its own copies of the ids and
    // tests the reference before refreshing. Opening and saving the chest must not depend on the
    // icon still existing.
    Engine::Ref<UIPlayChestNotificatorItem> self(this);
    const int uid = m_uid;
    const int chestId = m_chestId;
    open.closeLastCallback = [self, uid, chestId] {
        UserChest& chests = User::instance().userChest();
        // The opened state is set before the info window opens and before refresh(), which reads
        // it to switch to the reward icon.
        chests.setOpened(uid, true);
        chests.saveData();
        if (GameUIManager* manager = HudSupport::ui()) {
            UIChestInfoWindowCreateData again;
            again.uid = uid;
            again.chestId = chestId;
            manager->openChestInfoWindow(again);
        }
        if (self) self->refresh();
    };
    ui->openChestOpenWindow(open);
}

// An inactive item ignores the call and keeps its alpha. A second call stops the routine that is
// still waiting and starts over with the new position.
void UIPlayChestNotificatorItem::runGainEvent(Engine::Vector3 worldPosition) {
    if (!object()->activeInHierarchy()) return;
    stopRoutine(m_coGain);
    m_coGain = startRoutine(coGain(Engine::Ref<UIPlayChestNotificatorItem>(this), worldPosition));
}

// Static with a reference to the item instead of a member using this, so that the item can be
// checked after the wait.
Engine::Routine UIPlayChestNotificatorItem::coGain(Engine::Ref<UIPlayChestNotificatorItem> self,
                                                   Engine::Vector3 worldPosition) {
    // From here the item is invisible and cannot be clicked until the done callback reaches
    // arrived().
    if (self->m_canvsGroup) self->m_canvsGroup->setAlpha(0.0f);
    self->setInteractable(false);
    HudSupport::setActive(self->m_objParticle, false);
    co_await Engine::nextFrame();
    if (!self) co_return;
    // Read only after the frame's wait, so the target is where the item stands by then; without a
    // chest icon the item's own position serves.
    const Engine::Vector3 dest =
        self->m_chestIcon ? self->m_chestIcon->transform()->position() : self->transform()->position();
    HudSupport::raise<UIGainItemCreateEventArgs>(worldPosition, dest, self->m_chestId, 1, [self] {
        if (self) self->arrived();
    });
}

// The button takes the row's present state, so a chest landing while the row is disabled stays
// disabled, and setInteractable() then turns the particle off again.
void UIPlayChestNotificatorItem::arrived() {
    if (m_canvsGroup) m_canvsGroup->setAlpha(1.0f);
    HudSupport::setActive(m_objParticle, true);
    if (auto* row = dynamic_cast<UIPlayChestNotificator*>(parent()))
        setInteractable(row->canvasGroup() ? row->canvasGroup()->interactable() : true);
}

namespace {
const Engine::TemplateFields<UIPlayChestNotificatorItem> kTemplateFields =
    Engine::TemplateFields<UIPlayChestNotificatorItem>("UIPlayChestNotificatorItem")
        .field("m_chestIcon", &UIPlayChestNotificatorItem::m_chestIcon)
        .field("m_rewardIcon", &UIPlayChestNotificatorItem::m_rewardIcon)
        .field("m_canvsGroup", &UIPlayChestNotificatorItem::m_canvsGroup)
        .field("m_button", &UIPlayChestNotificatorItem::m_button)
        .field("m_objParticle", &UIPlayChestNotificatorItem::m_objParticle)
        .method("onClick", &UIPlayChestNotificatorItem::onClick);
}  // namespace
