#pragma once
// The shop: the Special tab with the Shop table's offers (free gold by ad, gifts, gold offers) and the Ticket
// tab selling tickets for gold. Recycled: every opening initializes it again, rebuilding both lists, on the
// asked tab.
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/LayoutGroup/UIShopLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UITicketLayoutGroup.h"
#include "Scripts/UI/UITab/UIWindowTab.h"
#include "Scripts/UI/UITab/UIWindowTabItem.h"
#include "Scripts/UI/Window/UIGameWindow.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"

// A tab of the shop; its currency display shows only while it is selected.
class UIShopWindowTabItem : public UIWindowTabItem {
public:
    void select() override;
    void unselect() override;

    // Set by the template (optional).
    Engine::Ref<Engine::Object> m_needCurrency;
};

class UIShopWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void setTab(eShopTab tab);
    void refresh();

    UIWindowTab* tab() const { return m_tab.get(); }
    UIShopLayoutGroup* uiShopLayoutGroup() const { return m_uiShopLayoutGroup.get(); }
    UITicketLayoutGroup* uiTicketLayoutGroup() const { return m_uiTicketLayoutGroup.get(); }

    // Set by the template.
    Engine::Ref<UIWindowTab> m_tab;
    Engine::Ref<UIShopLayoutGroup> m_uiShopLayoutGroup;
    Engine::Ref<UITicketLayoutGroup> m_uiTicketLayoutGroup;
    Engine::Ref<Engine::Object> m_objShopBar;
    Engine::Ref<Engine::Object> m_objShopButton;

protected:
    void Dispose(bool disposing) override;
};
