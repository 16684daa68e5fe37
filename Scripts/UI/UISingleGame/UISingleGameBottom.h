/*
 * Declares a panel whose widgets are filled in from a template and whose texts are repainted on
 * events. Call initialize() after the references are set; it subscribes and paints, and
 * onDestroy() or Dispose() drops the subscriptions. The refresh methods can be called at other
 * times too, since they read current user data.
 */
#pragma once
// The single game's bottom bar: fishing button, window buttons, carry, aquarium, hatchery and rod counts, the
// rod-buff indicator, the match-lobby button and the survival button.
#include <functional>
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

class UIBuffLayoutGroupItem;
class UIFishingButton;
class UISurvivalButton;
class UICarryRefreshEventArgs;
class UIRodLevelRefreshEventArgs;
class RefreshBuffEventArgs;
namespace Corvex::Events {
class BaseEventArgs;
}

class UISingleGameBottom : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;
    // Until this step is completed the window buttons and the profile button are kept hidden.
    static constexpr int kMainTutorial = 300;
    // The buff id handed to the indicator item at initialize().
    static constexpr int kRodBuffId = 1;

    void awake() override;
    void onDestroy() override;
    void initialize() override;
    void refreshCount();
    void refreshRodLevel();
    void refreshBuff();
    // Acts on the whole bar, fishing button included.
    void setActivePanel(bool active, bool isFade, float fadeTime);
    // Acts on the window buttons and the profile button and leaves the fishing button alone.
    void setActivePanelByFishing(bool active, bool isFade, float fadeTime);

    void onOpenBookWindow();
    void onOpenCarryWindow();
    void onOpenUpgradeWindow();
    void onOpenShopWindow();
    void onOpenEquipmentWindow();
    // Through the loading screen, from the single game only.
    void onOpenAquarium();
    void onOpenHatchery();
    void onOpenPVPLobbyWindow();
    void onRestore() {}
    void onNotifyTest() {}

    // Null when the template has not set it.
    UIFishingButton* uiFishingButton() const { return m_uiFishingButton.get(); }

    // Set by the template.
    Engine::Ref<UIFishingButton> m_uiFishingButton;
    Engine::Ref<Engine::Object> m_objWindowButtons;
    Engine::Ref<Engine::Object> m_objRestoreButton;
    Engine::Ref<Engine::RectTransform> m_rectBottomLeft;
    Engine::Ref<Engine::Object> m_objFacebookMarker;
    Engine::Ref<Engine::Text> m_textCarryCount;
    Engine::Ref<Engine::Text> m_textAquariumCount;
    Engine::Ref<Engine::Text> m_textHatcheryCount;
    Engine::Ref<Engine::Text> m_textRodLevel;
    Engine::Ref<Engine::Object> m_objPVPLobbyButton;
    Engine::Ref<Engine::Object> m_objInvitationTextBubble;
    Engine::Ref<UIBuffLayoutGroupItem> m_buffLayoutGroupItem;
    Engine::Ref<UISurvivalButton> m_survivalButton;
    Engine::Ref<Engine::Object> m_lobbyUserProfileButton;

protected:
    void Dispose(bool disposing) override;

private:
    void onBuff(int buffId);
    void setParts(bool active);
    void applyTutorialRule();
    void removeListeners();

    // Being non-empty doubles as the mark that the panel is subscribed.
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
    // Empty until the lobby button is first pressed.
    std::function<void()> m_pvpLobbyCallback;
};
