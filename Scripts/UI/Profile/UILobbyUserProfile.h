#pragma once
// The profile button of the single-game HUD: the player's chosen icon and frame, kept current through the
// ChangeIcon / ChangeFrame events; a touch opens the PVP profile window on its first tab.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"

class UIProfileEventArgs;
class UIUserProfile;

class UILobbyUserProfile : public Corvex::UIPanel {
public:
    void awake() override;
    void start() override;
    void onDestroy() override;
    void onClick();

    UIUserProfile* userProfile() const { return m_userProfile.get(); }

    // Set by the template.
    Engine::Ref<UIUserProfile> m_userProfile;

private:
    void addEvents();
    void removeEvents();
    void initUserProfile();
    void onChangeProfileEvent(UIProfileEventArgs& args);

    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
