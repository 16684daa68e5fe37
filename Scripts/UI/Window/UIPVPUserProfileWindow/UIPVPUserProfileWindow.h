#pragma once
// The player's PVP profile: the profile bar over three tabs, the grade ladder and the icon and frame
// collections. Opens on the tab its create data names.
#include "Engine/Core/Ref.h"
#include "Scripts/UI/Profile/UIPVPUserProfileBar.h"
#include "Scripts/UI/UITab/UIWindowTab.h"
#include "Scripts/UI/Window/UIGameWindow.h"
#include "Scripts/UI/Window/UIPVPUserProfileWindow/UIPVPUserProfilePanels.h"

class UIPVPUserProfileWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;

    // Set by the template.
    Engine::Ref<UIPVPUserProfileBar> m_userProfileBar;
    Engine::Ref<UIWindowTab> m_uiTab;
    Engine::Ref<UIPVPUserGradePanel> m_gradePanel;
    Engine::Ref<UIPVPUserIconPanel> m_iconPanel;
    Engine::Ref<UIPVPUserFramePanel> m_framePanel;

protected:
    void Dispose(bool disposing) override;
};
