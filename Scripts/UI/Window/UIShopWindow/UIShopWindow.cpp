/*
 * Opens the shop on the asked tab with both lists freshly built. initialize prepares the tab bar,
 * disposes and rebuilds the offer list and the ticket list, selects the tab and refreshes the
 * offers. The bar must be initialized before setTab uses it, and each list must be disposed before
 * it is initialized again, or old rows would remain. Dispose releases the same two lists on an
 * explicit close.
 */
#include "Scripts/UI/Window/UIShopWindow/UIShopWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"

namespace {
const Engine::TemplateFields<UIShopWindow> kTemplateFields =
    Engine::TemplateFields<UIShopWindow>("UIShopWindow")
        .base<UIGameWindow>()
        .field("m_tab", &UIShopWindow::m_tab)
        .field("m_uiShopLayoutGroup", &UIShopWindow::m_uiShopLayoutGroup)
        .field("m_uiTicketLayoutGroup", &UIShopWindow::m_uiTicketLayoutGroup)
        .field("m_objShopBar", &UIShopWindow::m_objShopBar)
        .field("m_objShopButton", &UIShopWindow::m_objShopButton);

const Engine::TemplateFields<UIShopWindowTabItem> kTabItemFields =
    Engine::TemplateFields<UIShopWindowTabItem>("UIShopWindowTabItem")
        .base<UIWindowTabItem>()
        .field("m_needCurrency", &UIShopWindowTabItem::m_needCurrency);

// One helper pair serves both lists. L needs initialize with a UILayoutGroupCreateData pointer and
// a Dispose without arguments; an empty reference is skipped.
template <class L>
void initializeList(const Engine::Ref<L>& list) {
    UILayoutGroupCreateData data;
    if (L* l = list.get()) l->initialize(&data);
}
template <class L>
void disposeList(const Engine::Ref<L>& list) {
    if (L* l = list.get()) l->Dispose();
}
}  // namespace

// The currency object follows the selection, and a tab whose template gives none just switches as
// the base does.
void UIShopWindowTabItem::select() {
    UIWindowTabItem::select();
    if (Engine::Object* currency = m_needCurrency.get()) currency->setActive(true);
}

void UIShopWindowTabItem::unselect() {
    UIWindowTabItem::unselect();
    if (Engine::Object* currency = m_needCurrency.get()) currency->setActive(false);
}

void UIShopWindow::awake() {
    UIGameWindow::awake();
    using Corvex::Console;
    Console::check(!m_tab.empty(), "UIShopWindow m_tab is null");
    Console::check(!m_uiShopLayoutGroup.empty(), "UIShopWindow m_uiShopLayoutGroup is null");
    Console::check(!m_uiTicketLayoutGroup.empty(), "UIShopWindow m_uiTicketLayoutGroup is null");
    Console::check(!m_objShopBar.empty(), "UIShopWindow m_objShopBar is null");
    Console::check(!m_objShopButton.empty(), "UIShopWindow m_objShopButton is null");
}

void UIShopWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    auto* data = dynamic_cast<UIShopWindowCreateData*>(&createData);
    if (UIWindowTab* bar = m_tab.get()) bar->initialize();
    // A recycled window still holds the rows of its last opening when it was not closed through Dispose.
    disposeList(m_uiShopLayoutGroup);
    disposeList(m_uiTicketLayoutGroup);
    initializeList(m_uiShopLayoutGroup);
    initializeList(m_uiTicketLayoutGroup);
    // Without shop data the window opens on the Special tab.
    const int tab = data ? data->tabType : static_cast<int>(eShopTab::Special);
    if (tab != static_cast<int>(eShopTab::Special) && tab != static_cast<int>(eShopTab::Ticket))
        Corvex::Console::error("UIShopWindow: unknown tab {0}, the offers are shown", tab);
    // Whatever is not Ticket becomes Special, so the unknown value logged above never reaches the
    // tab bar.
    setTab(tab == static_cast<int>(eShopTab::Ticket) ? eShopTab::Ticket : eShopTab::Special);
    refresh();
}

void UIShopWindow::setTab(eShopTab tab) {
    if (UIWindowTab* bar = m_tab.get()) bar->setTab(static_cast<int>(tab));
}

// Redraws the offers alone; the ticket list keeps what initialize built.
void UIShopWindow::refresh() {
    if (UIShopLayoutGroup* list = m_uiShopLayoutGroup.get()) list->refresh();
}

// With disposing true, an explicit release, the lists go first, while the window they belong to is
// still whole. With false the lists are left alone and the base does its part.
void UIShopWindow::Dispose(bool disposing) {
    if (disposing) {
        disposeList(m_uiShopLayoutGroup);
        disposeList(m_uiTicketLayoutGroup);
    }
    UIGameWindow::Dispose(disposing);
}
