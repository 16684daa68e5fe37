/*
 * Opens the shop window with its icon and frame lists and selects the starting tab. initialize
 * sets up both lists, then the tab bar, and only then picks a tab, since setTab asks the bar which
 * tabs exist. Dispose releases the child parts before the base window.
 */
#include "Scripts/UI/Window/UIPVPShopWindow/UIPVPShopWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"

namespace {
const Engine::TemplateFields<UIPVPShopWindow> kTemplateFields =
    Engine::TemplateFields<UIPVPShopWindow>("UIPVPShopWindow")
        .base<UIGameWindow>()
        .field("m_userProfileBar", &UIPVPShopWindow::m_userProfileBar)
        .field("m_tab", &UIPVPShopWindow::m_tab)
        .field("m_userIconLayoutGroup", &UIPVPShopWindow::m_userIconLayoutGroup)
        .field("m_userFrameLayoutGroup", &UIPVPShopWindow::m_userFrameLayoutGroup);
}  // namespace

void UIPVPShopWindow::awake() {
    UIGameWindow::awake();
    using Corvex::Console;
    Console::check(!m_userProfileBar.empty(), "UIPVPShopWindow m_userProfileBar is null");
    Console::check(!m_tab.empty(), "UIPVPShopWindow m_tab is null");
    Console::check(!m_userIconLayoutGroup.empty(), "UIPVPShopWindow m_userIconLayoutGroup is null");
    Console::check(!m_userFrameLayoutGroup.empty(), "UIPVPShopWindow m_userFrameLayoutGroup is null");
}

void UIPVPShopWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    auto* data = dynamic_cast<UIPVPShopWindowCreateData*>(&createData);
    // Each list gets its own default record, a local that ends with this call.
    UILayoutGroupCreateData iconData;
    if (UIShopUserIconLayoutGroup* icons = m_userIconLayoutGroup.get()) icons->initialize(&iconData);
    UILayoutGroupCreateData frameData;
    if (UIShopUserFrameLayoutGroup* frames = m_userFrameLayoutGroup.get()) frames->initialize(&frameData);
    if (UIWindowTab* bar = m_tab.get()) bar->initialize();
    // A record from outside may carry any number: an unknown tab opens the icons.
    if (!setTab(data ? data->m_tabType : ePVPShopTab::Icon)) setTab(ePVPShopTab::Icon);
}

// Returns false, leaving the current tab alone, when there is no bar or the bar lacks the id.
bool UIPVPShopWindow::setTab(ePVPShopTab tab) {
    UIWindowTab* bar = m_tab.get();
    if (!bar) return false;
    const int id = static_cast<int>(tab);
    if (!bar->existTabItem(id)) {
        Corvex::Console::error("UIPVPShopWindow: no tab {0}", id);
        return false;
    }
    bar->setTab(id);
    return true;
}

void UIPVPShopWindow::Dispose(bool disposing) {
    if (disposing) {
        if (UIShopUserIconLayoutGroup* icons = m_userIconLayoutGroup.get()) icons->Dispose();
        if (UIShopUserFrameLayoutGroup* frames = m_userFrameLayoutGroup.get()) frames->Dispose();
        if (UIPVPUserProfileBar* bar = m_userProfileBar.get()) bar->Dispose();
    }
    UIGameWindow::Dispose(disposing);
}
