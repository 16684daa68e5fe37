/*
 * Keeps the HUD's profile picture in step with the user's choice. start() draws the icon and frame
 * stored in the user profile, and after that each event swaps just the part it names. The drawing
 * itself is left to the UIUserProfile widget, and the subscriptions live from awake() to
 * onDestroy().
 */
#include "Scripts/UI/Profile/UILobbyUserProfile.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Profile/UIUserProfile.h"
#include "Scripts/UI/Window/UIPVPUserProfileWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserProfile.h"

void UILobbyUserProfile::awake() {
    Corvex::Console::check(!m_userProfile.empty(), "UILobbyUserProfile m_userProfile is null");
    // Listening begins before start() reads the profile, so a change between the two is not
    // missed.
    addEvents();
}

void UILobbyUserProfile::start() { initUserProfile(); }

void UILobbyUserProfile::onDestroy() { removeEvents(); }

void UILobbyUserProfile::addEvents() {
    // A filled list means the events are already connected; subscribing again would build the
    // picture twice for one change.
    if (!m_subscriptions.empty()) return;
    using Corvex::Events::EventManager;
    m_subscriptions.push_back(
        EventManager::subscribe(eUIProfileEvent::ChangeIcon, this, &UILobbyUserProfile::onChangeProfileEvent));
    m_subscriptions.push_back(
        EventManager::subscribe(eUIProfileEvent::ChangeFrame, this, &UILobbyUserProfile::onChangeProfileEvent));
}

// Dropping the subscription objects is what ends the listening; the empty list lets addEvents()
// connect again.
void UILobbyUserProfile::removeEvents() { m_subscriptions.clear(); }

void UILobbyUserProfile::initUserProfile() {
    UIUserProfile* picture = m_userProfile.get();
    if (!picture) return;
    const UserProfile& profile = User::instance().userProfile();
    picture->setProfile({profile.userIconId, profile.userFrameId});
}

// Uses the id carried by the event and does not read the user profile, so it does not matter
// whether the profile was updated before or after the event was sent.
void UILobbyUserProfile::onChangeProfileEvent(UIProfileEventArgs& args) {
    UIUserProfile* picture = m_userProfile.get();
    if (!picture) return;
    if (args.type == eUIProfileEvent::ChangeFrame) picture->setFrame(args.id);
    else if (args.type == eUIProfileEvent::ChangeIcon) picture->setIcon(args.id);
}

void UILobbyUserProfile::onClick() {
    if (!GameUIManager::initialized()) return;
    UIPVPUserProfileWindowCreateData data;
    GameUIManager::instance()->openPVPUserProfileWindow(data);
}

namespace {
const Engine::TemplateFields<UILobbyUserProfile> kTemplateFields =
    Engine::TemplateFields<UILobbyUserProfile>("UILobbyUserProfile")
        .field("m_userProfile", &UILobbyUserProfile::m_userProfile)
        .method("onClick", &UILobbyUserProfile::onClick);
}  // namespace
