/*
 * Shows a gift of one item and hands it out after the get button is pressed. Opening copies the
 * gift record into members, so the press works from those copies. The press runs the opener's
 * callback and starts the close, and the close carries the item id and count on to the grant,
 * which picks a toast by item type.
 */
#include "Scripts/UI/Window/UIItemGivementWindow/UIItemGivementWindow.h"

#include <string>
#include <utility>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/RewardItemHelper.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"

namespace {
// The strings are the names the template binds by, so renaming a member here also needs its string
// and the template kept in step.
const Engine::TemplateFields<UIItemGivementWindow> kTemplateFields =
    Engine::TemplateFields<UIItemGivementWindow>("UIItemGivementWindow")
        .base<UIGameWindow>()
        .field("m_textTitle", &UIItemGivementWindow::m_textTitle)
        .field("m_textItemName", &UIItemGivementWindow::m_textItemName)
        .field("m_textItemCount", &UIItemGivementWindow::m_textItemCount)
        .field("m_imgColorIcon", &UIItemGivementWindow::m_imgColorIcon)
        .field("m_imgWhiteIcon", &UIItemGivementWindow::m_imgWhiteIcon)
        .method("onGetItem", &UIItemGivementWindow::onGetItem);

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) TextExtension::setText(*t, value);
}
}  // namespace

void UIItemGivementWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_textTitle.empty(), "UIItemGivementWindow m_textTitle is null");
    Corvex::Console::check(!m_textItemName.empty(), "UIItemGivementWindow m_textItemName is null");
    Corvex::Console::check(!m_textItemCount.empty(), "UIItemGivementWindow m_textItemCount is null");
    Corvex::Console::check(!m_imgColorIcon.empty(), "UIItemGivementWindow m_imgColorIcon is null");
    Corvex::Console::check(!m_imgWhiteIcon.empty(), "UIItemGivementWindow m_imgWhiteIcon is null");
}

void UIItemGivementWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    auto* data = dynamic_cast<UIItemGivementWindowCreateData*>(&createData);
    if (!data) Corvex::Console::error("UIItemGivementWindow: opened without an item gift record");
    // Without a gift record the id and count become 0 and the callback empty, so nothing from an
    // earlier opening can be granted.
    m_itemId = data ? data->itemId : 0;
    m_itemCount = data ? data->itemCount : 0;
    m_getCallback = data ? data->getCallback : nullptr;
    // Cleared on each opening; otherwise a window used again would ignore its button.
    m_isGot = false;
    setText(m_textTitle, data ? data->title : "");
    setText(m_textItemCount, std::to_string(m_itemCount));
    const ItemRow* item = RewardItemHelper::findItem(m_itemId);
    setText(m_textItemName, item ? StringHelper::get(item->nameId) : "");
    HudSupport::setSprite(m_imgColorIcon.get(), item ? item->colorIconName : "");
    HudSupport::setSprite(m_imgWhiteIcon.get(), item ? item->whiteIconName : "");
}

void UIItemGivementWindow::onGetItem() {
    // A press during the close fade would run the callback and grant the item again.
    if (m_isGot || isClosing()) return;
    // Set before the callback runs, so a callback that leads back here returns at the guard above.
    m_isGot = true;
    if (m_getCallback) m_getCallback();
    // The id and count are captured by value and grant is static, so the grant does not depend on
    // this window's members after the close.
    onClose([itemId = m_itemId, itemCount = m_itemCount] { grant(itemId, itemCount); });
}

void UIItemGivementWindow::grant(int itemId, int itemCount) {
    // Acquiring comes before the check for the UI manager: with no manager the item has still been
    // requested and just the toast is left out.
    const ItemRow* item = RewardItemHelper::acquireItem(itemId, itemCount);
    GameUIManager* ui = HudSupport::ui();
    if (!item || !ui) return;
    // Tickets and option items are announced with their own name and icon, gold with the fixed
    // gold text. Other types reach the default and get no toast.
    switch (item->itemType) {
        case eItemType::Ticket:
        case eItemType::OptionItem:
            ui->openItemToastWindow(StringHelper::get(kTextAcquired, {StringHelper::get(item->nameId)}),
                                    item->colorIconName, itemCount, [] {}, kToastDelay);
            break;
        case eItemType::Gold:
            ui->openGoldToastWindow(StringHelper::get(kTextAcquired, {StringHelper::get(kTextGold)}), itemCount,
                                    nullptr, kToastDelay);
            break;
        default:
            break;
    }
}
