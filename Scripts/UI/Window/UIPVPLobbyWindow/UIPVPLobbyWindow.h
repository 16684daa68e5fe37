#pragma once
// The way into real-time PVP: how many friend rooms can still be made today (or, once the free ones are
// used, the PVP tickets left), and the buttons to create or join a room, the ranking, the PVP shop, the tip,
// the invitation event and the players' chat server. Create and join pass their gates in a fixed order
// (internet, the remote switch that takes PVP offline, the remote packet version, then for creating the
// free creation or ticket). The first visit plays the guide and the first tickets' gift; a new high score
// is told once. The lobby pays nothing: the match takes the cost when it begins.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class UIPVPLobbyWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;
    using UIGameWindow::onClose;

    // Above this packet version the game asks for an update.
    static constexpr int kPacketVersion = 2;
    static constexpr long long kDefaultRemotePacketVersion = 2;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onDoneOpenEvent() override;

    void onCreateRoom();
    void onJoinRoom();
    // The random-match button stays hidden and does nothing.
    void onCreateRandomRoom() {}
    void onOpenRanking();
    void onOpenShop();
    void onOpenPVPTipWindow();
    void onOpenPVPInvitationEventWindow();
    void onDiscord();

    // Set by the template.
    Engine::Ref<Engine::Text> m_textRoomCreateCount;
    Engine::Ref<Engine::Object> m_objTicketIcon;
    Engine::Ref<Engine::Object> m_objInvitationEventPanel;
    Engine::Ref<Engine::Object> m_objRandomButton;
    Engine::Ref<Engine::Object> m_objRankingLockPanel;
    Engine::Ref<Engine::Object> m_objRankingLockMarker;

private:
    // The gates create and join share; false (after its message) when one applies.
    bool passNetworkGates();
    static void toast(int stringId);
    static void openUpdateMessage();
    static void openFirstTicketGift();
};
