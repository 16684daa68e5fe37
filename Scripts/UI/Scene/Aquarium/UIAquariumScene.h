#pragma once
// The UI root of the scene "Aquarium": its main canvas holds every panel and is shown and hidden with the
// windows (MsgUISetActiveMainPanel).
#include "Engine/Core/Ref.h"
#include "Engine/UI/Canvas.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/UI/Scene/UIGameScene.h"

class UIAquariumScene : public UIGameScene, public IMainPanelUI {
public:
    static constexpr const char* kTemplatePath = "UI/Scene/UIAquariumScene/UIAquariumScene";

    void setActiveMainPanel(bool active, bool isFade) override;
    Engine::Canvas* mainCanvas() const { return m_mainCanvas.get(); }

    // Set by the template.
    Engine::Ref<Engine::Canvas> m_mainCanvas;
};
