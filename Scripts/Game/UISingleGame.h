#pragma once
// The single game's HUD root: the main panel shown and hidden (with a 0.2 s fade on unscaled time), the
// title banner of the intro, and the single-game panels set on its scene object.
#include "Engine/Core/Ref.h"
#include "Scripts/Game/UIFishingGameBase.h"

namespace Engine {
class Object;
}

class UISingleGame : public UIFishingGameBase {
public:
    static constexpr float kFadeTime = 0.2f;

    void onCreated() override;
    void initialize() override;
    void setActiveMainPanel(bool active, bool isFade) override;
    void setActiveMainPanelByMove(bool active, bool isFade) override;
    void setActiveMainPanelByFishing(bool active, bool isFade) override;

    Engine::Object* uiTitle() const { return m_uiTitle.get(); }

    // Set on the scene object: the top and bottom panels, the title banner, the area title, the tip bubble,
    // the no-ads bubble and the event-time widget.
    Engine::Ref<Corvex::UIPanel> m_uiSingleGameTop;
    Engine::Ref<Corvex::UIPanel> m_uiSingleGameBottom;
    Engine::Ref<Engine::Object> m_uiTitle;
    Engine::Ref<Corvex::UIPanel> m_uiAreaTitle;
    Engine::Ref<Engine::Object> m_uiTipWordBubble;
    Engine::Ref<Engine::Object> m_uiNoadsBubble;
    Engine::Ref<Engine::Object> m_uiEventTime;

private:
    static bool mainTutorialDone();
    void showMoveGuide(bool active);
};
