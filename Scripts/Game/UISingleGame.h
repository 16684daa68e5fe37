#pragma once
// The single game's HUD root: the main panel shown and hidden (with a 0.2 s fade on unscaled time), the
// title banner of the intro, and the single-game panels set on its scene object.
#include "Engine/Core/Ref.h"
#include "Scripts/Game/UIFishingGameBase.h"

namespace Engine {
class Object;
}
class UISingleGameTop;
class UISingleGameBottom;
class UITitle;
class UIAreaTitle;
class UITipWordBubble;
class UINoAdsBubble;
class UIEventTime;

class UISingleGame : public UIFishingGameBase {
public:
    static constexpr float kFadeTime = 0.2f;

    void onCreated() override;
    void initialize() override;
    void setActiveMainPanel(bool active, bool isFade) override;
    void setActiveMainPanelByMove(bool active, bool isFade) override;
    void setActiveMainPanelByFishing(bool active, bool isFade) override;

    // The title banner's object, or nullptr.
    Engine::Object* uiTitle() const;
    UISingleGameTop* uiSingleGameTop() const;
    UISingleGameBottom* uiSingleGameBottom() const;
    UIAreaTitle* uiAreaTitle() const;
    UITipWordBubble* uiTipWordBubble() const;
    UINoAdsBubble* uiNoAdsBubble() const;
    UIEventTime* uiEventTime() const;
    Widgets& widgets() { return m_widgets; }

    // Set on the scene object.
    Engine::Ref<UISingleGameTop> m_uiSingleGameTop;
    Engine::Ref<UISingleGameBottom> m_uiSingleGameBottom;
    Engine::Ref<UITitle> m_uiTitle;
    Engine::Ref<UIAreaTitle> m_uiAreaTitle;
    Engine::Ref<UITipWordBubble> m_uiTipWordBubble;
    Engine::Ref<UINoAdsBubble> m_uiNoadsBubble;
    Engine::Ref<UIEventTime> m_uiEventTime;

private:
    static bool mainTutorialDone();
    void showMoveGuide(bool active);
    void setNoAds(bool active);
    void setChestRowInteractable(bool active);
    void setButtonEffect(bool active);
};
