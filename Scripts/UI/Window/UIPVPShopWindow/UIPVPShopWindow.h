#pragma once
// The PVP shop: profile icons and frames bought with PVP points, one tab each, under the player's PVP bar and
// the points held. Opened by the lobby on the icon tab and by a locked piece of the profile window on its
// own tab; every opening builds both lists again.
#include "Engine/Core/Ref.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/LayoutGroup/UIShopUserProfileLayoutGroups.h"
#include "Scripts/UI/Profile/UIPVPUserProfileBar.h"
#include "Scripts/UI/UITab/UIWindowTab.h"
#include "Scripts/UI/Window/UIGameWindow.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"

class UIPVPShopWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;

    void awake() override;
    // Opens on the create data's tab (UIPVPShopWindowCreateData; the icon tab for any other record).
    void initialize(Corvex::UIWindowCreateData& createData) override;
    // A tab the bar does not have is refused with an error line (false); the shown tab stays.
    bool setTab(ePVPShopTab tab);

    UIWindowTab* tab() const { return m_tab.get(); }
    UIPVPUserProfileBar* userProfileBar() const { return m_userProfileBar.get(); }
    UIShopUserIconLayoutGroup* userIconLayoutGroup() const { return m_userIconLayoutGroup.get(); }
    UIShopUserFrameLayoutGroup* userFrameLayoutGroup() const { return m_userFrameLayoutGroup.get(); }

    // Set by the template.
    Engine::Ref<UIPVPUserProfileBar> m_userProfileBar;
    Engine::Ref<UIWindowTab> m_tab;
    Engine::Ref<UIShopUserIconLayoutGroup> m_userIconLayoutGroup;
    Engine::Ref<UIShopUserFrameLayoutGroup> m_userFrameLayoutGroup;

protected:
    void Dispose(bool disposing) override;
};
