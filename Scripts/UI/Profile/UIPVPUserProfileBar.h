#pragma once
// The player's PVP bar: name, grade icon and name, profile picture, wins and losses. It follows the icon and
// frame choices of the profile window live, and its button opens that window.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

class UIProfileEventArgs;
class UIUserProfile;

class UIPVPUserProfileBar : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;

    static constexpr int kWinString = 20009;
    static constexpr int kLoseString = 20010;

    void awake() override;
    void start() override;
    void onDestroy() override;
    // Rebuilds the texts and the picture; listening starts once however often this runs.
    void initialize() override;
    void onOpenPVPProfile();

    Engine::Ref<UIUserProfile> m_userProfile;
    Engine::Ref<Engine::Text> m_textUserName;
    Engine::Ref<Engine::Image> m_imgGradeIcon;
    Engine::Ref<Engine::Text> m_textGradeName;
    Engine::Ref<Engine::Text> m_textWinCount;
    Engine::Ref<Engine::Text> m_textLoseCount;

protected:
    void Dispose(bool disposing) override;

private:
    void onProfileEvent(UIProfileEventArgs& args);
    void stopListening();

    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
    bool m_initialized = false;
};
