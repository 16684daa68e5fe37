#pragma once
// A profile picture: the icon of a UserIcon row with the frame of a UserFrame row on top, each a copy of its
// row's template under this widget. Ids may come from the other player of a match: one without a row (or
// whose template cannot be made) is ignored with an error line, and the current picture stays.
#include <string>

#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Scripts/UI/Profile/UIUserFrame.h"
#include "Scripts/UI/Profile/UIUserIcon.h"
#include "Scripts/UI/Profile/UIUserProfileData.h"

class UIUserProfile : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;

    void setProfile(const UIUserProfileData& profileData);
    void setIcon(int iconId);
    void setFrame(int frameId);

    UIUserIcon* userIcon() const { return m_userIcon.get(); }
    UIUserFrame* userFrame() const { return m_userFrame.get(); }

    Engine::Ref<UIUserIcon> m_userIcon;
    Engine::Ref<UIUserFrame> m_userFrame;

private:
    // The template path of a row's resource id, empty (after the lookup's error line) when there is none.
    static std::string templatePath(int resId);
};
