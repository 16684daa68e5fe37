/*
 * Shows one ability's equipped item and opens the matching equipment window on a tap. The ability
 * is fixed when the slot is initialized, while the item id can be replaced later through
 * changeData(). Both paths end in refresh(), which reads the table row, the count and the equipped
 * state anew, so the slot caches nothing but the two keys.
 */
#include "Scripts/UI/LayoutGroup/UIEquippedOptionItemLayoutGroupItem.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserOptionItem.h"

namespace {
const Engine::TemplateFields<UIEquippedOptionItemLayoutGroupItem> kTemplateFields =
    Engine::TemplateFields<UIEquippedOptionItemLayoutGroupItem>("UIEquippedOptionItemLayoutGroupItem")
        .field("m_imgItemIcon", &UIEquippedOptionItemLayoutGroupItem::m_imgItemIcon)
        .field("m_imgCount", &UIEquippedOptionItemLayoutGroupItem::m_imgCount)
        .field("m_textCount", &UIEquippedOptionItemLayoutGroupItem::m_textCount)
        .method("onClick", &UIEquippedOptionItemLayoutGroupItem::onClick);

// Switches the whole object that owns the component, and accepts an unset reference.
template <class C>
void show(const Engine::Ref<C>& ref, bool active) {
    if (C* c = ref.get()) ExtensionHelper::setActive(c->object(), active);
}
}  // namespace

void UIEquippedOptionItemLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    // Create data of another type, or none, yields ability None and id 0, which refresh() draws as
    // an empty slot.
    auto* data = dynamic_cast<UIEquippedOptionItemLayoutGroupItemCreateData*>(createData);
    m_type = data ? data->type : eAbilityType::None;
    m_tableId = data ? data->tableId : 0;
    refresh();
}

// Leaves the ability alone, so the list can still find this slot by type after the item changes.
void UIEquippedOptionItemLayoutGroupItem::changeData(int tableId) {
    m_tableId = tableId;
    refresh();
}

void UIEquippedOptionItemLayoutGroupItem::refresh() {
    // An id of 0 means nothing is equipped and skips the lookup. Only a positive id without a row
    // is reported as an error, yet both cases hide the icon and count.
    const OptionItemRow* row =
        m_tableId > 0 ? HudSupport::row<OptionItemTable>(eTable::OptionItem, m_tableId) : nullptr;
    if (m_tableId > 0 && !row) Corvex::Console::error("UIEquippedOptionItemLayoutGroupItem: no OptionItem row {0}", m_tableId);
    if (!row) {
        show(m_imgItemIcon, false);
        show(m_imgCount, false);
        return;
    }
    const UserOptionItem& options = User::instance().userOptionItem();
    HudSupport::setSprite(m_imgItemIcon.get(), row->spriteName);
    if (Engine::Text* t = m_textCount.get()) t->setText(ExtensionHelper::intComma(options.getCount(m_tableId)));
    // A valid id alone does not make the slot visible. The user module is asked whether the
    // ability is equipped, so an unequip event that still carries the item's id hides the slot.
    const bool equipped = options.isEquip(m_type);
    show(m_imgItemIcon, equipped);
    show(m_imgCount, equipped);
}

void UIEquippedOptionItemLayoutGroupItem::onClick() {
    GameUIManager* ui = HudSupport::ui();
    if (!ui) return;
    // A match has its own window, so this test has to return before the normal one is opened.
    if (HudSupport::gameType() == eGameType::PVP) {
        UIGameWindowCreateData data;
        ui->openPVPEquipmentWindow(data);
        return;
    }
    UIEquipmentWindowCreateData data;
    data.tabType = eEquipmentTab::OptionItem;
    ui->openEquipmentWindow(data);
}

void UIEquippedOptionItemLayoutGroupItem::Dispose(bool disposing) {
    if (disposing) {
        // Both keys are cleared for the next use, so a released slot no longer matches a lookup by
        // its old ability or item.
        m_type = eAbilityType::None;
        m_tableId = 0;
    }
    UILayoutGroupItem::Dispose(disposing);
}
