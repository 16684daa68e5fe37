/*
 * Shows one player slot and switches it between three exclusive looks: invite, wait and profile.
 * The owner calls initialize to register the looks and then setState, which passes an optional
 * player along as the state's argument. Entering Ready unpacks that player, keeps it in
 * m_playerData and writes it into the texts and pictures before the profile appears. The same
 * class serves both slots, told apart by a flag from the template.
 */
#include "Scripts/UI/Window/UIPVPRoomWindow/UIPVPRoomPlayerPanel.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/Profile/UIUserProfile.h"
#include "Scripts/UI/Profile/UIUserStatus.h"
#include "Scripts/UI/Window/UIWindowSpriteHelper.h"

namespace {
// m_isMaster is a plain value bound next to the references, so the template decides which side a
// slot is on and no code here changes it.
const Engine::TemplateFields<UIPVPRoomPlayerPanel> kTemplateFields =
    Engine::TemplateFields<UIPVPRoomPlayerPanel>("UIPVPRoomPlayerPanel")
        .field("m_isMaster", &UIPVPRoomPlayerPanel::m_isMaster)
        .field("m_textUserName", &UIPVPRoomPlayerPanel::m_textUserName)
        .field("m_textWin", &UIPVPRoomPlayerPanel::m_textWin)
        .field("m_textLose", &UIPVPRoomPlayerPanel::m_textLose)
        .field("m_textTitle", &UIPVPRoomPlayerPanel::m_textTitle)
        .field("m_imgUserGrade", &UIPVPRoomPlayerPanel::m_imgUserGrade)
        .field("m_userProfile", &UIPVPRoomPlayerPanel::m_userProfile)
        .field("m_rodStatus", &UIPVPRoomPlayerPanel::m_rodStatus)
        .field("m_fishLineStatus", &UIPVPRoomPlayerPanel::m_fishLineStatus)
        .field("m_reelStatus", &UIPVPRoomPlayerPanel::m_reelStatus)
        .field("m_objProfilePanel", &UIPVPRoomPlayerPanel::m_objProfilePanel)
        .field("m_objWaitPanel", &UIPVPRoomPlayerPanel::m_objWaitPanel)
        .field("m_objInvitePanel", &UIPVPRoomPlayerPanel::m_objInvitePanel)
        .field("m_objMasterTitle", &UIPVPRoomPlayerPanel::m_objMasterTitle)
        .field("m_objOpponentTitle", &UIPVPRoomPlayerPanel::m_objOpponentTitle);

// Empty references are passed over, here and in setText, so a partly filled template still works
// for the parts it has.
void showObject(const Engine::Ref<Engine::Object>& object, bool active) {
    if (Engine::Object* o = object.get()) o->setActive(active);
}
void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}
}  // namespace

// Besides the checks this fixes the side marker. m_isMaster is read once here, so the template
// value has to be in place before awake; a later change would not move the marker.
void UIPVPRoomPlayerPanel::awake() {
    using Corvex::Console;
    Console::check(!m_textUserName.empty(), "UIPVPRoomPlayerPanel m_textUserName is null");
    Console::check(!m_textWin.empty(), "UIPVPRoomPlayerPanel m_textWin is null");
    Console::check(!m_textLose.empty(), "UIPVPRoomPlayerPanel m_textLose is null");
    Console::check(!m_textTitle.empty(), "UIPVPRoomPlayerPanel m_textTitle is null");
    Console::check(!m_imgUserGrade.empty(), "UIPVPRoomPlayerPanel m_imgUserGrade is null");
    Console::check(!m_userProfile.empty(), "UIPVPRoomPlayerPanel m_userProfile is null");
    Console::check(!m_rodStatus.empty(), "UIPVPRoomPlayerPanel m_rodStatus is null");
    Console::check(!m_fishLineStatus.empty(), "UIPVPRoomPlayerPanel m_fishLineStatus is null");
    Console::check(!m_reelStatus.empty(), "UIPVPRoomPlayerPanel m_reelStatus is null");
    Console::check(!m_objProfilePanel.empty(), "UIPVPRoomPlayerPanel m_objProfilePanel is null");
    Console::check(!m_objWaitPanel.empty(), "UIPVPRoomPlayerPanel m_objWaitPanel is null");
    Console::check(!m_objInvitePanel.empty(), "UIPVPRoomPlayerPanel m_objInvitePanel is null");
    Console::check(!m_objMasterTitle.empty(), "UIPVPRoomPlayerPanel m_objMasterTitle is null");
    Console::check(!m_objOpponentTitle.empty(), "UIPVPRoomPlayerPanel m_objOpponentTitle is null");
    // The two calls use opposite values, so exactly one marker is asked to show: a master slot
    // turns the master title on and the opponent title off.
    showObject(m_objMasterTitle, m_isMaster);
    showObject(m_objOpponentTitle, !m_isMaster);
}

// Must run before the first setState, since the looks are registered here. Only Ready hands its
// arguments on; Invite and Wait need no player and ignore them.
void UIPVPRoomPlayerPanel::initialize() {
    m_stateMachine.initialize();
    m_stateMachine.addCase(static_cast<int>(eState::Invite), {[this](const Corvex::StateArgs&) { onStateInvite_Begin(); }});
    m_stateMachine.addCase(static_cast<int>(eState::Wait), {[this](const Corvex::StateArgs&) { onStateWait_Begin(); }});
    m_stateMachine.addCase(static_cast<int>(eState::Ready), {[this](const Corvex::StateArgs& a) { onStateReady_Begin(a); }});
}

// This text is separate from the two marker objects set in awake. Those tell master from opponent,
// while this one tells the local player from the other, so the window sets it according to who is
// looking.
void UIPVPRoomPlayerPanel::setTitle(const std::string& text) { setText(m_textTitle, text); }

// The player goes in at index 0, where onStateReady_Begin looks for it. With null data the
// argument list stays empty, which is fine for Invite and Wait but is logged as an error by Ready.
void UIPVPRoomPlayerPanel::setState(eState state, const PVPPlayerData* data) {
    Corvex::StateArgs args;
    if (data) args.emplace_back(*data);
    m_stateMachine.setCase(static_cast<int>(state), args);
}

// A negative type means no state has been set yet and reads as Invite: -1 gives Invite, 1 gives
// Wait. Casting -1 directly would give a value outside the enum.
UIPVPRoomPlayerPanel::eState UIPVPRoomPlayerPanel::getState() const {
    const int cur = m_stateMachine.curType();
    return cur < 0 ? eState::Invite : static_cast<eState>(cur);
}

// Every caller passes exactly one true, which is what keeps the three looks from overlapping. A
// new look should set all the panels here too.
void UIPVPRoomPlayerPanel::show(bool profile, bool wait, bool invite) {
    showObject(m_objProfilePanel, profile);
    showObject(m_objWaitPanel, wait);
    showObject(m_objInvitePanel, invite);
}

void UIPVPRoomPlayerPanel::onStateInvite_Begin() { show(false, false, true); }

void UIPVPRoomPlayerPanel::onStateWait_Begin() { show(false, true, false); }

// Without a player the error is logged and the profile look still opens, with the texts it already
// had.
void UIPVPRoomPlayerPanel::onStateReady_Begin(const Corvex::StateArgs& args) {
    if (const PVPPlayerData* data = Corvex::stateArg<PVPPlayerData>(args, 0))
        setPlayerData(*data);
    else
        Corvex::Console::error("UIPVPRoomPlayerPanel: Ready without a player");
    show(true, false, false);
}

// Keeps its own copy for playerData(), so the caller's record may go away afterwards. It changes
// no state, so the look on screen stays the same.
void UIPVPRoomPlayerPanel::setPlayerData(const PVPPlayerData& data) {
    m_playerData = data;
    setText(m_textUserName, data.userName);
    // The tackle ids as they are, not looked-up levels: the other player's rows may differ.
    if (UIUserStatus* s = m_rodStatus.get()) s->setCount(data.rodId);
    if (UIUserStatus* s = m_fishLineStatus.get()) s->setCount(data.fishLineId);
    if (UIUserStatus* s = m_reelStatus.get()) s->setCount(data.reelId);
    setText(m_textWin, std::to_string(data.win));
    setText(m_textLose, std::to_string(data.lose));
    // A grade id of 0 or less skips the table lookup. That case and an id without a row both leave
    // grade null, and the sprite is then set with an empty name.
    const auto* grade = data.userGradeId > 0 ? GameTableManager::instance().getRow<UserGradeRow>(eTable::UserGrade, data.userGradeId) : nullptr;
    UIWindowSpriteHelper::setSprite(m_imgUserGrade.get(), grade ? grade->iconName : std::string());
    // The order inside the braces matters: icon id first, then frame id.
    if (UIUserProfile* profile = m_userProfile.get()) profile->setProfile({data.userIconId, data.userFrameId});
}
