#pragma once
// One player slot of the waiting room: the master's slot or the opponent's (set in the template). It shows
// the invite look (no friend yet), the waiting look (invited, not arrived) or the player's profile with
// name, tackle ids, wins, losses, grade and picture, titled "me" or "opponent" by the room.
#include "Corvex/Pattern/StateFunction.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Services/PVPPlayerData.h"

class UIUserProfile;
class UIUserStatus;

class UIPVPRoomPlayerPanel : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;
    enum class eState : int { Invite = 0, Wait = 1, Ready = 2 };

    void awake() override;
    void initialize() override;
    void setTitle(const std::string& text);
    // Ready takes the player shown.
    void setState(eState state, const PVPPlayerData* data = nullptr);
    // Invite until a state is set.
    eState getState() const;
    void setPlayerData(const PVPPlayerData& data);
    // The player shown by the last Ready.
    const PVPPlayerData& playerData() const { return m_playerData; }

    // Set by the template.
    bool m_isMaster = false;
    Engine::Ref<Engine::Text> m_textUserName;
    Engine::Ref<Engine::Text> m_textWin;
    Engine::Ref<Engine::Text> m_textLose;
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Image> m_imgUserGrade;
    Engine::Ref<UIUserProfile> m_userProfile;
    Engine::Ref<UIUserStatus> m_rodStatus;
    Engine::Ref<UIUserStatus> m_fishLineStatus;
    Engine::Ref<UIUserStatus> m_reelStatus;
    Engine::Ref<Engine::Object> m_objProfilePanel;
    Engine::Ref<Engine::Object> m_objWaitPanel;
    Engine::Ref<Engine::Object> m_objInvitePanel;
    Engine::Ref<Engine::Object> m_objMasterTitle;
    Engine::Ref<Engine::Object> m_objOpponentTitle;

private:
    void onStateInvite_Begin();
    void onStateWait_Begin();
    void onStateReady_Begin(const Corvex::StateArgs& args);
    void show(bool profile, bool wait, bool invite);

    Corvex::StateFunction m_stateMachine;
    PVPPlayerData m_playerData;
};
