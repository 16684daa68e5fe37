/*
 * Sets up the PVP profile window by starting its bar, choosing the opening tab and then
 * initializing the three pages. The pages do their own work; the window passes initialize and
 * Dispose on to them and skips references that are empty. The base class is initialized first and
 * disposed last, around the window's own parts.
 */
#include "Scripts/UI/Window/UIPVPUserProfileWindow/UIPVPUserProfileWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/UI/Window/UIPVPUserProfileWindowCreateData.h"

namespace {
// Serves the profile bar as well as the panels; it needs nothing but an initialize() without
// arguments.
template <class P>
void initializePanel(const Engine::Ref<P>& panel) {
    if (P* p = panel.get()) p->initialize();
}
template <class P>
void disposePanel(const Engine::Ref<P>& panel) {
    if (P* p = panel.get()) p->Dispose();
}
}  // namespace

void UIPVPUserProfileWindow::awake() {
    UIGameWindow::awake();
    using Corvex::Console;
    Console::check(!m_userProfileBar.empty(), "UIPVPUserProfileWindow m_userProfileBar is null");
    Console::check(!m_uiTab.empty(), "UIPVPUserProfileWindow m_uiTab is null");
    Console::check(!m_gradePanel.empty(), "UIPVPUserProfileWindow m_gradePanel is null");
    Console::check(!m_iconPanel.empty(), "UIPVPUserProfileWindow m_iconPanel is null");
    Console::check(!m_framePanel.empty(), "UIPVPUserProfileWindow m_framePanel is null");
}

void UIPVPUserProfileWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    auto* data = dynamic_cast<UIPVPUserProfileWindowCreateData*>(&createData);
    initializePanel(m_userProfileBar);
    if (UIWindowTab* tab = m_uiTab.get()) {
        tab->initialize();
        // Create data of another type is accepted and means tab 0.
        const int tabType = data ? data->tabType : 0;
        // The tab bar decides which numbers exist: with tabs 0 to 2, a request for 5 logs the
        // error and opens 0, so the window does not come up without a chosen tab.
        if (tab->existTabItem(tabType)) {
            tab->setTab(tabType);
        } else {
            Corvex::Console::error("UIPVPUserProfileWindow: no tab {0}, the first one opens", tabType);
            tab->setTab(0);
        }
    }
    // All three pages are filled whichever tab was opened, so this window does no filling on a
    // later tab change.
    initializePanel(m_gradePanel);
    initializePanel(m_iconPanel);
    initializePanel(m_framePanel);
    GameServices::logEvent("Pvp_OpenProfile");
}

void UIPVPUserProfileWindow::Dispose(bool disposing) {
    // The parts are released while the window's base is still alive. The tab bar is not among
    // them.
    if (disposing) {
        disposePanel(m_gradePanel);
        disposePanel(m_iconPanel);
        disposePanel(m_framePanel);
        disposePanel(m_userProfileBar);
    }
    UIGameWindow::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<UIPVPUserProfileWindow> kTemplateFields =
    Engine::TemplateFields<UIPVPUserProfileWindow>("UIPVPUserProfileWindow")
        .base<UIGameWindow>()
        .field("m_userProfileBar", &UIPVPUserProfileWindow::m_userProfileBar)
        .field("m_uiTab", &UIPVPUserProfileWindow::m_uiTab)
        .field("m_gradePanel", &UIPVPUserProfileWindow::m_gradePanel)
        .field("m_iconPanel", &UIPVPUserProfileWindow::m_iconPanel)
        .field("m_framePanel", &UIPVPUserProfileWindow::m_framePanel);
}  // namespace
