#pragma once
// The three pages of the PVP profile window. The grade page shows the ladder; the icon and frame pages choose
// the player's picture: a choice is stored and saved at once, the page's marks move, and the ChangeIcon /
// ChangeFrame event tells the HUD button and the profile bars.
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Scripts/UI/LayoutGroup/UIUserProfileLayoutGroups.h"

class UIPVPUserGradePanel : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;

    void awake() override;
    void initialize() override;

    Engine::Ref<UIUserGradeLayoutGroup> m_gradeLayoutGroup;

protected:
    void Dispose(bool disposing) override;
};

class UIPVPUserIconPanel : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;

    void awake() override;
    void initialize() override;
    void onSelect(UIUserIconLayoutGroupItem* item);

    Engine::Ref<UIUserIconLayoutGroup> m_iconLayoutGroup;

protected:
    void Dispose(bool disposing) override;
};

class UIPVPUserFramePanel : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;

    void awake() override;
    void initialize() override;
    void onSelect(UIUserFrameLayoutGroupItem* item);

    Engine::Ref<UIUserFrameLayoutGroup> m_frameLayoutGroup;

protected:
    void Dispose(bool disposing) override;
};
