#pragma once
// The waiting room both players sit in before a friend match: the master's slot, the opponent's slot and
// the room panel. It runs the start handshake: the joiner announces itself on arrival, the master's start
// unlocks with that announcement, and the master's start result sends both phones to the match map. The
// other player leaving after it arrived, or the session ending, drops the room and goes back to the lobby
// with a notice. A bot room shows both players at once and starts without the network.
// Slots are placed by side (own, opponent), never by the name a player sent.
#include <memory>

#include "Engine/Core/Ref.h"
#include "Kesh/Network/Tidecrest/INetResult.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/Window/UIGameWindow.h"
#include "Scripts/UI/Window/UIPVPRoomWindow/PVPRoomHelper.h"

class UIPVPRoomInvitePanel;
class UIPVPRoomPlayerPanel;

class UIPVPRoomWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;
    using UIGameWindow::onClose;

    static constexpr int kOwnTitle = 30028;
    static constexpr int kOpponentTitle = 30029;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onClose(std::function<void()> lastCallback) override;
    void onApplicationPause(bool paused) override;
    void onNetworkResult(const std::shared_ptr<Kesh::Network::Tidecrest::INetResult>& result);

    bool isPlayerJoined() const { return m_isPlayerJoined; }
    bool isMaster() const { return m_isMaster; }
    int roomNumber() const { return m_roomNumber; }
    UIPVPRoomPlayerPanel* masterPanel() const { return m_masterPanel.get(); }
    UIPVPRoomPlayerPanel* opponentPanel() const { return m_opponentPanel.get(); }
    UIPVPRoomInvitePanel* invitePanel() const { return m_invitePanel.get(); }

    // Set by the template.
    Engine::Ref<UIPVPRoomPlayerPanel> m_masterPanel;
    Engine::Ref<UIPVPRoomPlayerPanel> m_opponentPanel;
    Engine::Ref<UIPVPRoomInvitePanel> m_invitePanel;

protected:
    void Dispose(bool disposing) override;

private:
    void checkThenShutDown();
    void disconnect();
    // Ends the session, closes at once and opens the lobby over everything with a notice (none for 0).
    void leaveToLobby(int stringId);

    bool m_isMaster = false;
    eRoomType m_roomType = eRoomType::FriendMatch;
    int m_pvpMapId = 0;
    int m_roomNumber = 0;
    bool m_isPlayerJoined = false;
    bool m_isLeaving = false;
    PVPRoomListener m_listener;
};
