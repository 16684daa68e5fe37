#pragma once
// The gear upgrade window: the rod, line and reel rows under a tab bar. Recycled.
#include "Engine/Core/Ref.h"
#include "Scripts/UI/LayoutGroup/UIUpgradeLayoutGroup.h"
#include "Scripts/UI/UITab/UIWindowTab.h"
#include "Scripts/UI/UITab/UIWindowTabItem.h"
#include "Scripts/UI/Window/UIGameWindow.h"
#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UIUpgradeWindowCreateData : public UIGameWindowCreateData {
public:
    int tabId = 0;
};

// The upgrade tab runs its tutorial when it is selected.
class UIBoxMenuTabItem : public UIWindowTabItem {
public:
    static constexpr int kUpgradeTutorial = 400;
    void select() override;
};

class UIUpgradeWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void setTab(int tab);

    UIUpgradeLayoutGroup* uiUpgradeLayoutGroup() const { return m_uiUpgradeLayoutGroup.get(); }

    // Set by the template.
    Engine::Ref<UIWindowTab> m_tab;
    Engine::Ref<UIUpgradeLayoutGroup> m_uiUpgradeLayoutGroup;

protected:
    void Dispose(bool disposing) override;
};
