#pragma once
// The waiting room's room panel: the map with its win rewards, the room number with copy and share, and
// the master's start button, greyed until the friend has announced itself and again once pressed. The
// joiner sees a waiting panel in its place. Copying puts the digits on the clipboard; a share builds the
// invitation link (logged). Coming back to the app after a share pays the one-time invitation reward.
#include "Corvex/Pattern/StateFunction.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constant/GameEnums.h"

class UIPVPRoomInvitePanel : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;
    using Corvex::UIPanel::initialize;
    enum class eState : int { MasterWait = 0, MasterReady = 1, MasterStart = 2, OpponentReady = 3 };

    void awake() override;
    void initialize(eRoomType roomType, bool isMaster, int roomNumber, int pvpMapId);
    void setState(eState state);
    // None (-1 cast) until a state is set.
    int curState() const { return m_stateMachine.curType(); }
    void onApplicationPause(bool paused) override;

    void onStartGame();
    void onCopyRoomNumber();
    void onShareRoomNumber();

    bool isShared() const { return m_isShared; }
    bool isCopied() const { return m_isCopied; }
    // What a share builds: the deep link "deepLink?rn=N" inside the long link of the link service.
    static std::string buildDeepLink(int roomNumber);
    static std::string buildLongLink(int roomNumber);

    // Set by the template.
    Engine::Ref<Engine::Text> m_textRoomNumber;
    Engine::Ref<Engine::Text> m_textMapRewardGold;
    Engine::Ref<Engine::Text> m_textMapRewardPoint;
    Engine::Ref<Engine::Text> m_textMapName;
    Engine::Ref<Engine::Image> m_imgMapIcon;
    Engine::Ref<Engine::Object> m_objGameStartButton;
    Engine::Ref<Engine::Object> m_objInviteCodePanel;
    Engine::Ref<Engine::Object> m_objWaitGamePanel;
    Engine::Ref<Engine::Object> m_objEventTextBubble;

private:
    bool hasRoomToInvite() const;
    void onStateMasterWait_Begin();
    void onStateMasterReady_Begin();
    void onStateMasterStart_Begin();
    void onStateOpponentReady_Begin();
    void setStartButton(bool shown, bool interactable);

    bool m_isMaster = false;
    eRoomType m_roomType = eRoomType::FriendMatch;
    int m_pvpMapId = 0;
    int m_roomNumber = 0;
    Corvex::StateFunction m_stateMachine;
    bool m_isShared = false;
    bool m_isCopied = false;
};
