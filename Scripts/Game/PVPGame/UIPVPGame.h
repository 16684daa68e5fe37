#pragma once
// The match's HUD root: the fishing widgets of the base, the top bar with both players, the count-down
// before play, the emoticon list and both players' emoticon bubbles, the fishing button, the equipped option
// items and the rod level. The three panel groups fade in and out (0.2 s, unscaled); while
// lockMainPanelActive is set (until the match plays) none of them changes.
#include <vector>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Scripts/Game/UIFishingGameBase.h"

class UIEmoticon;
class UIEmoticonLayoutGroup;
class UIEquippedOptionItemLayoutGroup;
class UIFishingButton;
class UIPVPCountDown;
class UIPVPPlayStateBar;

class UIPVPGame : public UIFishingGameBase {
public:
    using UIFishingGameBase::Dispose;
    static constexpr float kFadeTime = 0.2f;

    void onCreated() override;
    void initialize() override;
    void onDestroy() override;
    void setActiveMainPanel(bool active, bool isFade) override;
    void setActiveMainPanelByMove(bool active, bool isFade) override;
    void setActiveMainPanelByFishing(bool active, bool isFade) override;
    void refreshRodLevel();

    void onOpenPVPItemShop();
    void onOpenUpgradeWindow();
    void onOpenEmoticon();

    UIPVPPlayStateBar* uiPlayStateBar() const;
    UIPVPCountDown* uiPVPCountDown() const;
    UIEmoticonLayoutGroup* uiEmoticonLayoutGroup() const;
    UIEmoticon* uiOwnEmoticon() const;
    UIEmoticon* uiOpponentEmoticon() const;
    UIFishingButton* uiFishingButton() const;
    Widgets& widgets() { return m_widgets; }

    bool lockMainPanelActive = false;

    // Set by the template.
    std::vector<Engine::Ref<Engine::CanvasGroup>> m_mainCanvasGroups;
    std::vector<Engine::Ref<Engine::CanvasGroup>> m_fishingModeCanvasGroups;
    std::vector<Engine::Ref<Engine::CanvasGroup>> m_moveModeCanvasGroups;
    Engine::Ref<UIFishingButton> m_uiFishingButton;
    Engine::Ref<UIEquippedOptionItemLayoutGroup> m_optionItemLayoutGroup;
    Engine::Ref<UIPVPPlayStateBar> m_uiPlayStateBar;
    Engine::Ref<UIPVPCountDown> m_uiPVPCountDown;
    Engine::Ref<UIEmoticonLayoutGroup> m_uiEmoticonLayoutGroup;
    Engine::Ref<UIEmoticon> m_uiOwnEmoticon;
    Engine::Ref<UIEmoticon> m_uiOpponentEmoticon;
    Engine::Ref<Engine::Text> m_textRodLevel;

protected:
    void Dispose(bool disposing) override;

private:
    void setGroups(const std::vector<Engine::Ref<Engine::CanvasGroup>>& groups, bool active, bool isFade);

    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
