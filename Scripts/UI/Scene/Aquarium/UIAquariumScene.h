#pragma once
// The UI root of the scene "Aquarium": one main canvas with the area banner and the aquarium panel, shown
// and hidden with the windows (MsgUISetActiveMainPanel).
#include "Engine/Core/Ref.h"
#include "Engine/UI/Canvas.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/UI/Scene/Aquarium/UIAquariumPanel.h"
#include "Scripts/UI/Scene/UIGameScene.h"
#include "Scripts/UI/UIAreaTitle/UIAreaTitle.h"

class UIAquariumScene : public UIGameScene, public IMainPanelUI {
public:
    using UIGameScene::Dispose;
    static constexpr const char* kTemplatePath = "UI/Scene/UIAquariumScene/UIAquariumScene";

    void initialize() override;
    void setActiveMainPanel(bool active, bool isFade) override;
    Engine::Canvas* mainCanvas() const { return m_mainCanvas.get(); }
    UIAquariumPanel* uiAquariumPanel() const { return m_uiAquariumPanel.get(); }

    // The scene UI of the current scene when it is the aquarium's; none elsewhere.
    static UIAquariumScene* current();

    // Set by the template.
    Engine::Ref<Engine::Canvas> m_mainCanvas;
    Engine::Ref<UIAreaTitle> m_uiAreaTitle;
    Engine::Ref<UIAquariumPanel> m_uiAquariumPanel;

protected:
    void Dispose(bool disposing) override;
};
