/*
 * Asks before a fish is sold and leaves the sale itself to the caller. initialize looks up the
 * fish, fills the labels and the cell and keeps the caller's callback; onYes takes that callback
 * out, runs it and closes. No gold or fish is touched here directly. When no row is found the
 * callback is dropped, so yes just closes the window.
 */
#include "Scripts/UI/Window/UISellWindow/UISellWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TextFormat.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/LayoutGroup/AquariumSaleHelper.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroupItem.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UISellWindow/UISellWindowCreateData.h"

namespace {
const Engine::TemplateFields<UISellWindow> kTemplateFields =
    Engine::TemplateFields<UISellWindow>("UISellWindow")
        .base<UIGameWindow>()
        .field("m_fishLayoutGroupItem", &UISellWindow::m_fishLayoutGroupItem)
        .field("m_textName", &UISellWindow::m_textName)
        .field("m_textPrice", &UISellWindow::m_textPrice)
        .field("m_textBonusPrice", &UISellWindow::m_textBonusPrice)
        .method("onYes", &UISellWindow::onYes);

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}
// Groups thousands: 1234567 reads "1,234,567" and 0 reads "0".
std::string grouped(int64_t value) { return Engine::TextFormat::format("{0:#,##0}", value); }
}  // namespace

void UISellWindow::awake() {
    UIGameWindow::awake();
    using Corvex::Console;
    Console::check(!m_fishLayoutGroupItem.empty(), "UISellWindow m_fishLayoutGroupItem is null");
    Console::check(!m_textName.empty(), "UISellWindow m_textName is null");
    Console::check(!m_textPrice.empty(), "UISellWindow m_textPrice is null");
    Console::check(!m_textBonusPrice.empty(), "UISellWindow m_textBonusPrice is null");
}

void UISellWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    auto* data = dynamic_cast<UISellWindowCreateData*>(&createData);
    m_tableId = data ? data->tableId : 0;
    m_yesCallback = data ? data->yesCallback : nullptr;
    // An id of 0 or less skips the table and ends in the same error branch as an id without a row.
    const FishRow* fish = m_tableId > 0 ? HudSupport::row<FishTable>(eTable::Fish, m_tableId) : nullptr;
    if (!fish) {
        Corvex::Console::error("Unmatched table Id : {0}", m_tableId);
        // Nothing to sell: the yes must not run a sale for a fish this window never showed.
        m_yesCallback = nullptr;
        return;
    }
    const float rate = AquariumSaleHelper::crewBonusRate();
    setText(m_textName, StringHelper::get(fish->nameId));
    setText(m_textPrice, grouped(fish->price));
    // The bonus stands in its own label and is not added into the price. Without a positive rate
    // the label is emptied, which also clears the text of an earlier opening.
    setText(m_textBonusPrice, rate > 0.0f ? "+" + grouped(AquariumSaleHelper::bonusGold(fish->price, rate)) : std::string());
    if (UIFishLayoutGroupItem* cell = m_fishLayoutGroupItem.get()) {
        UIFishLayoutGroupItemCreateData cellData;
        cellData.tableId = m_tableId;
        cell->initialize(&cellData);
    }
}

void UISellWindow::onYes() {
    // Taken out first: a second press while the window fades out must not sell again.
    std::function<void()> yes = std::move(m_yesCallback);
    // A moved-from std::function has no specified state, so it is emptied explicitly; the test of
    // a second press depends on that.
    m_yesCallback = nullptr;
    if (yes) yes();
    // Comes after the sale, so the callback runs while this window is still open.
    onClose();
}
