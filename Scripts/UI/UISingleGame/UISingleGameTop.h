#pragma once
// The single game's top bar: option button, info strip, chest row, quest, summon and map-quest panels and the
// find-location button. The single-game HUD fades it around moves and casts.
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"

class UISingleGameInfo;
class UIPlayChestNotificator;
class UIQuestMini;
class UISummonMini;
class UIMapQuest;

class UISingleGameTop : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;
    static constexpr int kMainTutorial = 300;

    void awake() override;
    void initialize() override;
    void setActivePanel(bool active, bool isFade, float fadeTime);
    void setActivePanelByFishing(bool active, bool isFade, float fadeTime);
    void onOpenOptionWindow();

    UISingleGameInfo* uiSingleGameInfo() const { return m_uiSingleGameInfo.get(); }
    UIPlayChestNotificator* uiPlayChestNotificator() const { return m_uiPlayChestNotificator.get(); }
    UIQuestMini* uiQuestMini() const { return m_uiQuestMini.get(); }
    UISummonMini* uiSummonMini() const { return m_uiSummonMini.get(); }
    UIMapQuest* uiMapQuest() const { return m_uiMapQuest.get(); }

    // Set by the template. The find-location button stands as its object until its screen is built.
    Engine::Ref<UISingleGameInfo> m_uiSingleGameInfo;
    Engine::Ref<UIPlayChestNotificator> m_uiPlayChestNotificator;
    Engine::Ref<UIQuestMini> m_uiQuestMini;
    Engine::Ref<UISummonMini> m_uiSummonMini;
    Engine::Ref<UIMapQuest> m_uiMapQuest;
    Engine::Ref<Engine::Object> m_objOption;
    Engine::Ref<Engine::CanvasGroup> m_fishingPanelCanvasGroup;
    Engine::Ref<Engine::Object> m_uiFindLocation;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;

private:
    void setParts(bool active);
    void applyTutorialRule();
};
