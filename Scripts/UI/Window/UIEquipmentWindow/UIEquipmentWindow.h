#pragma once
// Where the player buys and equips boats, crews and costumes, and equips option items: four tabs, each with
// its own list. Recycled: every opening initializes it again on the asked tab.
#include "Engine/Core/Ref.h"
#include "Scripts/UI/UITab/UIWindowTab.h"
#include "Scripts/UI/UITab/UIWindowTabItem.h"
#include "Scripts/UI/Window/UIGameWindow.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/LayoutGroup/UIEquipmentLayoutGroups.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"

// The option-item tab runs its tutorial when the bar sets it up.
class UIEquipmentWindowTabItem : public UIWindowTabItem {
public:
    static constexpr int kOptionItemTutorial = 500;
    void initialize(Corvex::UITab* tab) override;
};

class UIEquipmentWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void setTab(eEquipmentTab tab);

    UIWindowTab* tab() const { return m_tab.get(); }
    // The option item list placed in its tab (any list type; none until it is placed).
    UILayoutGroup* uiOptionItemLayoutGroup() const { return m_uiOptionItemLayoutGroup.get(); }
    UIBoatLayoutGroup* uiBoatLayoutGroup() const { return m_uiBoatLayoutGroup.get(); }
    UICrewLayoutGroup* uiCrewLayoutGroup() const { return m_uiCrewLayoutGroup.get(); }
    UICostumeLayoutGroup* uiCostumeLayoutGroup() const { return m_uiCostumeLayoutGroup.get(); }

    // Set by the template.
    Engine::Ref<UIWindowTab> m_tab;
    Engine::Ref<UILayoutGroup> m_uiOptionItemLayoutGroup;
    Engine::Ref<UIBoatLayoutGroup> m_uiBoatLayoutGroup;
    Engine::Ref<UICrewLayoutGroup> m_uiCrewLayoutGroup;
    Engine::Ref<UICostumeLayoutGroup> m_uiCostumeLayoutGroup;

protected:
    void Dispose(bool disposing) override;
};
