/*
 * Fills the player's PVP bar from the user profile and keeps its picture current. initialize()
 * does the whole build and may be called by a window or, if nobody has done so, by start().
 * Profile events then change the icon or frame alone. Missing widgets are reported in awake(), and
 * the steps that use a text or the picture skip a reference that is not set.
 */
#include "Scripts/UI/Profile/UIPVPUserProfileBar.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Profile/ProfileRows.h"
#include "Scripts/UI/Profile/UIUserProfile.h"
#include "Scripts/UI/Window/UIPVPUserProfileWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserProfile.h"

namespace {
using Corvex::Events::EventManager;

// Lets initialize() write each text without its own null test; an unset or dead reference is
// skipped.
void setText(const Engine::Ref<Engine::Text>& ref, const std::string& value) {
    if (Engine::Text* text = ref.get()) TextExtension::setText(*text, value);
}
}  // namespace

void UIPVPUserProfileBar::awake() {
    Corvex::Console::check(static_cast<bool>(m_userProfile.get()), "m_userProfile is null");
    Corvex::Console::check(static_cast<bool>(m_textUserName.get()), "m_textUserName is null");
    Corvex::Console::check(static_cast<bool>(m_imgGradeIcon.get()), "m_imgGradeIcon is null");
    Corvex::Console::check(static_cast<bool>(m_textGradeName.get()), "m_textGradeName is null");
    Corvex::Console::check(static_cast<bool>(m_textWinCount.get()), "m_textWinCount is null");
    Corvex::Console::check(static_cast<bool>(m_textLoseCount.get()), "m_textLoseCount is null");
}

void UIPVPUserProfileBar::start() {
    // Created with the screen: shows the player at once unless a window has initialised it already.
    if (!m_initialized) initialize();
}

void UIPVPUserProfileBar::initialize() {
    Corvex::UIPanel::initialize();
    // Only start() tests this flag, to avoid a second build. A direct call to initialize() still
    // rebuilds everything, which is how new wins, losses or a new grade get onto the bar.
    m_initialized = true;
    // Connected before the profile is read, and just once: a second set of subscriptions would
    // replace the picture twice for each change.
    if (m_subscriptions.empty()) {
        m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUIProfileEvent::ChangeIcon, this, &UIPVPUserProfileBar::onProfileEvent));
        m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUIProfileEvent::ChangeFrame, this, &UIPVPUserProfileBar::onProfileEvent));
    }
    const UserProfile& profile = User::instance().userProfile();
    setText(m_textUserName, profile.userName);
    // A grade without a row leaves the grade icon and name as they were; the rest of the bar is
    // still filled.
    if (const UserGradeRow* grade = ProfileRows::grade(profile.userPVPGradeId, "UIPVPUserProfileBar")) {
        HudSupport::setSprite(m_imgGradeIcon.get(), grade->iconName);
        setText(m_textGradeName, StringHelper::get(grade->gradeNameId));
    }
    if (UIUserProfile* picture = m_userProfile.get()) picture->setProfile({profile.userIconId, profile.userFrameId});
    // The label comes from the string table and the number is appended: with 12 wins the text is
    // string 20009, a space and 12.
    setText(m_textWinCount, StringHelper::get(kWinString) + " " + std::to_string(profile.userPVPWin));
    setText(m_textLoseCount, StringHelper::get(kLoseString) + " " + std::to_string(profile.userPVPLose));
    refresh();
}

void UIPVPUserProfileBar::onOpenPVPProfile() {
    if (!GameUIManager::initialized()) return;
    // The data is passed with its default values, so the window opens in its default form.
    UIPVPUserProfileWindowCreateData data;
    GameUIManager::instance()->openPVPUserProfileWindow(data);
}

// Only the picture follows events. Name, grade and counts keep their values until the next
// initialize().
void UIPVPUserProfileBar::onProfileEvent(UIProfileEventArgs& args) {
    UIUserProfile* picture = m_userProfile.get();
    if (!picture) return;
    if (args.type == eUIProfileEvent::ChangeIcon) picture->setIcon(args.id);
    else if (args.type == eUIProfileEvent::ChangeFrame) picture->setFrame(args.id);
}

// Reached from both Dispose() and onDestroy(); the second call finds an empty list and does
// nothing.
void UIPVPUserProfileBar::stopListening() {
    m_subscriptions.clear();
}

void UIPVPUserProfileBar::Dispose(bool disposing) {
    if (disposing) stopListening();
    Corvex::UIPanel::Dispose(disposing);
}

void UIPVPUserProfileBar::onDestroy() { stopListening(); }

namespace {
// The strings are the names by which a template reaches these members and the button's method, so
// a rename here has to be matched in the template.
const Engine::TemplateFields<UIPVPUserProfileBar> kTemplateFields =
    Engine::TemplateFields<UIPVPUserProfileBar>("UIPVPUserProfileBar")
        .field("m_userProfile", &UIPVPUserProfileBar::m_userProfile)
        .field("m_textUserName", &UIPVPUserProfileBar::m_textUserName)
        .field("m_imgGradeIcon", &UIPVPUserProfileBar::m_imgGradeIcon)
        .field("m_textGradeName", &UIPVPUserProfileBar::m_textGradeName)
        .field("m_textWinCount", &UIPVPUserProfileBar::m_textWinCount)
        .field("m_textLoseCount", &UIPVPUserProfileBar::m_textLoseCount)
        .method("onOpenPVPProfile", &UIPVPUserProfileBar::onOpenPVPProfile);
}  // namespace
