/*
 * Sets up the tab bar and the four lists on each opening, then selects the tab asked for and
 * refreshes. The lists share two small helpers that skip an empty reference, so one that is not
 * placed does not hinder the others.
 */
#include "Scripts/UI/Window/UIEquipmentWindow/UIEquipmentWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Services/IFishingFlow.h"
#include "Scripts/UI/LayoutGroup/UIEquipmentLayoutGroups.h"

namespace {
const Engine::TemplateFields<UIEquipmentWindow> kTemplateFields =
    Engine::TemplateFields<UIEquipmentWindow>("UIEquipmentWindow")
        .base<UIGameWindow>()
        .field("m_tab", &UIEquipmentWindow::m_tab)
        .field("m_uiOptionItemLayoutGroup", &UIEquipmentWindow::m_uiOptionItemLayoutGroup)
        .field("m_uiBoatLayoutGroup", &UIEquipmentWindow::m_uiBoatLayoutGroup)
        .field("m_uiCrewLayoutGroup", &UIEquipmentWindow::m_uiCrewLayoutGroup)
        .field("m_uiCostumeLayoutGroup", &UIEquipmentWindow::m_uiCostumeLayoutGroup);

const Engine::TemplateFields<UIEquipmentWindowTabItem> kTabItemFields =
    Engine::TemplateFields<UIEquipmentWindowTabItem>("UIEquipmentWindowTabItem").base<UIWindowTabItem>();

template <class L>
void initializeList(const Engine::Ref<L>& list) {
    // Each list gets its own default record, a local that is gone once the call returns.
    UILayoutGroupCreateData data;
    if (L* l = list.get()) l->initialize(&data);
}
template <class L>
void disposeList(const Engine::Ref<L>& list) {
    if (L* l = list.get()) l->Dispose();
}
}  // namespace

void UIEquipmentWindowTabItem::initialize(Corvex::UITab* tab) {
    UIWindowTabItem::initialize(tab);
    // The id tells the tabs apart, since they share this class; the others are set up without a
    // tutorial.
    if (id() == static_cast<int>(eEquipmentTab::OptionItem)) FishingFlow::tutorial(kOptionItemTutorial);
}

void UIEquipmentWindow::awake() {
    UIGameWindow::awake();
    using Corvex::Console;
    // The option item list has no check, because it may not be placed yet.
    Console::check(!m_tab.empty(), "UIEquipmentWindow m_tab is null");
    Console::check(!m_uiBoatLayoutGroup.empty(), "UIEquipmentWindow m_uiBoatLayoutGroup is null");
    Console::check(!m_uiCrewLayoutGroup.empty(), "UIEquipmentWindow m_uiCrewLayoutGroup is null");
    Console::check(!m_uiCostumeLayoutGroup.empty(), "UIEquipmentWindow m_uiCostumeLayoutGroup is null");
}

void UIEquipmentWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    auto* data = dynamic_cast<UIEquipmentWindowCreateData*>(&createData);
    // The bar is initialized before setTab selects on it, and the lists are filled before their
    // tab is chosen.
    if (UIWindowTab* bar = m_tab.get()) bar->initialize();
    initializeList(m_uiOptionItemLayoutGroup);
    initializeList(m_uiBoatLayoutGroup);
    initializeList(m_uiCrewLayoutGroup);
    initializeList(m_uiCostumeLayoutGroup);
    // A missing record is not an error here: the window opens on the option items.
    setTab(data ? data->tabType : eEquipmentTab::OptionItem);
    refresh();
}

void UIEquipmentWindow::setTab(eEquipmentTab tab) {
    if (UIWindowTab* bar = m_tab.get()) bar->setTab(static_cast<int>(tab));
}

void UIEquipmentWindow::Dispose(bool disposing) {
    // The lists go before the base window, and only on an explicit dispose; the base call runs in
    // both cases.
    if (disposing) {
        disposeList(m_uiOptionItemLayoutGroup);
        disposeList(m_uiBoatLayoutGroup);
        disposeList(m_uiCrewLayoutGroup);
        disposeList(m_uiCostumeLayoutGroup);
        setUseBlockEscapeKey(false);
    }
    UIGameWindow::Dispose(disposing);
}
