/*
 * Sets up the tab bar and the upgrade list when the window opens, then selects the tab the opener
 * asked for. The tab item adds a tutorial to the ordinary selection, and disposing the window
 * disposes its list too. References are checked on awake, but each use tests them again, so a
 * missing one only skips its own part.
 */
#include "Scripts/UI/Window/UIUpgradeWindow/UIUpgradeWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Services/IFishingFlow.h"
#include "Scripts/UI/LayoutGroup/UIUpgradeLayoutGroup.h"

namespace {
const Engine::TemplateFields<UIUpgradeWindow> kTemplateFields =
    Engine::TemplateFields<UIUpgradeWindow>("UIUpgradeWindow")
        .base<UIGameWindow>()
        .field("m_tab", &UIUpgradeWindow::m_tab)
        .field("m_uiUpgradeLayoutGroup", &UIUpgradeWindow::m_uiUpgradeLayoutGroup);

const Engine::TemplateFields<UIBoxMenuTabItem> kTabItemFields =
    Engine::TemplateFields<UIBoxMenuTabItem>("UIBoxMenuTabItem").base<UIWindowTabItem>();
}  // namespace

void UIBoxMenuTabItem::select() {
    UIWindowTabItem::select();
    // Only the tab with id 0 starts the tutorial, after the base has handled the selection.
    if (id() == 0) FishingFlow::tutorial(kUpgradeTutorial);
}

void UIUpgradeWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_tab.empty(), "UIUpgradeWindow m_tab is null");
    Corvex::Console::check(!m_uiUpgradeLayoutGroup.empty(), "UIUpgradeWindow m_uiUpgradeLayoutGroup is null");
}

void UIUpgradeWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    auto* data = dynamic_cast<UIUpgradeWindowCreateData*>(&createData);
    if (UIWindowTab* bar = m_tab.get()) bar->initialize();
    UILayoutGroupCreateData listData;
    if (UIUpgradeLayoutGroup* list = m_uiUpgradeLayoutGroup.get()) list->initialize(&listData);
    // Comes after the bar's own initialisation; create data of another type falls back to tab 0.
    setTab(data ? data->tabId : 0);
    refresh();
}

void UIUpgradeWindow::setTab(int tab) {
    if (UIWindowTab* bar = m_tab.get()) bar->setTab(tab);
}

void UIUpgradeWindow::Dispose(bool disposing) {
    if (disposing)
        if (UIUpgradeLayoutGroup* list = m_uiUpgradeLayoutGroup.get()) list->Dispose();
    UIGameWindow::Dispose(disposing);
}
