#pragma once
// The UI root of the scene "Hatchery": its main canvas holds the area banner and the hatchery panel, and is
// shown and hidden with the windows (MsgUISetActiveMainPanel).
#include "Engine/Core/Ref.h"
#include "Engine/UI/Canvas.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/UI/Scene/Hatchery/UIHatcheryPanel.h"
#include "Scripts/UI/Scene/UIGameScene.h"
#include "Scripts/UI/UIAreaTitle/UIAreaTitle.h"

class UIHatcheryScene : public UIGameScene, public IMainPanelUI {
public:
    using UIGameScene::Dispose;
    static constexpr const char* kTemplatePath = "UI/Scene/UIHatcheryScene/UIHatcheryScene";

    // Called by the hatchery scene when it starts.
    void initialize() override;
    void setActiveMainPanel(bool active, bool isFade) override;
    Engine::Canvas* mainCanvas() const { return m_mainCanvas.get(); }
    UIHatcheryPanel* uiHatcheryPanel() const { return m_uiHatcheryPanel.get(); }

    // Set by the template.
    Engine::Ref<Engine::Canvas> m_mainCanvas;
    Engine::Ref<UIAreaTitle> m_uiAreaTitle;
    Engine::Ref<UIHatcheryPanel> m_uiHatcheryPanel;

protected:
    void Dispose(bool disposing) override;
};
