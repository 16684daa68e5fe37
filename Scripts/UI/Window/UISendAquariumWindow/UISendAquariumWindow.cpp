/*
 * Asks before a fish is sent to the aquarium and lets one opening send it at most once. initialize
 * fills the labels and the cell from the Fish table and arms the button; onSendAquarium disarms
 * it, runs the caller's callback and closes. The window moves no fish itself, as the callback does
 * the sending. Two things block a repeat: the disabled button and the emptied callback.
 */
#include "Scripts/UI/Window/UISendAquariumWindow/UISendAquariumWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroupItem.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UISendAquariumWindow/UISendAquariumWindowCreateData.h"

namespace {
const Engine::TemplateFields<UISendAquariumWindow> kTemplateFields =
    Engine::TemplateFields<UISendAquariumWindow>("UISendAquariumWindow")
        .base<UIGameWindow>()
        .field("m_fishLayoutGroupItem", &UISendAquariumWindow::m_fishLayoutGroupItem)
        .field("m_textName", &UISendAquariumWindow::m_textName)
        .field("m_textPrice", &UISendAquariumWindow::m_textPrice)
        .field("m_btnSendAquarium", &UISendAquariumWindow::m_btnSendAquarium)
        .method("onSendAquarium", &UISendAquariumWindow::onSendAquarium);

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}
}  // namespace

void UISendAquariumWindow::awake() {
    UIGameWindow::awake();
    using Corvex::Console;
    Console::check(!m_fishLayoutGroupItem.empty(), "UISendAquariumWindow m_fishLayoutGroupItem is null");
    Console::check(!m_textName.empty(), "UISendAquariumWindow m_textName is null");
    Console::check(!m_textPrice.empty(), "UISendAquariumWindow m_textPrice is null");
    Console::check(!m_btnSendAquarium.empty(), "UISendAquariumWindow m_btnSendAquarium is null");
}

void UISendAquariumWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    auto* data = dynamic_cast<UISendAquariumWindowCreateData*>(&createData);
    m_tableId = data ? data->tableId : 0;
    m_sendAquariumCallback = data ? data->sendAquariumCallback : nullptr;
    // Undoes the setInteractable(false) of onSendAquarium; otherwise a window opened again would
    // refuse the press.
    if (Engine::Button* b = m_btnSendAquarium.get()) b->setInteractable(true);
    const FishRow* fish = HudSupport::row<FishTable>(eTable::Fish, m_tableId);
    // A missing row is logged and the window still opens, with price 0 and an empty name in place
    // of whatever the labels held before.
    if (!fish) Corvex::Console::error("UISendAquariumWindow: no Fish row {0}", m_tableId);
    // The aquarium pays no crew bonus: the plain price.
    setText(m_textPrice, ExtensionHelper::intComma(fish ? fish->price : 0));
    setText(m_textName, fish ? StringHelper::get(fish->nameId) : std::string());
    if (UIFishLayoutGroupItem* cell = m_fishLayoutGroupItem.get()) {
        UIFishLayoutGroupItemCreateData cellData;
        cellData.tableId = m_tableId;
        cell->initialize(&cellData);
    }
}

void UISendAquariumWindow::onSendAquarium() {
    // Without a callback the press has no effect and the window stays open.
    if (!m_sendAquariumCallback) return;
    Engine::Button* b = m_btnSendAquarium.get();
    // The button reference may be empty. In that case taking the callback out below is what stops
    // a second send.
    if (b && !b->interactable()) return;
    if (b) b->setInteractable(false);
    // Taken out first: the send may open a toast over this window, and a second press must not send again.
    std::function<void()> send = std::move(m_sendAquariumCallback);
    // Moving from a std::function does not promise an empty one, so it is cleared by hand for the
    // test at the top.
    m_sendAquariumCallback = nullptr;
    send();
    onClose();
}
