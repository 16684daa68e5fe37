#pragma once
// Joining a friend's room by its number: typed, or filled from a pending invitation link when the window
// opens, on paste and when the app comes back. The session's answer carries the creator's profile, from
// which the window builds the match's room and opens the set-up window in join mode; a refusal closes it
// with its reason (room full, time-out, anything else).
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/UI/InputField.h"
#include "Kesh/Network/Tidecrest/INetResult.h"
#include "Scripts/Services/PVPPlayerData.h"
#include "Scripts/UI/Window/UIGameWindow.h"
#include "Scripts/UI/Window/UIPVPRoomWindow/PVPRoomHelper.h"

class UIPVPInviteCodeWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;
    using UIGameWindow::onClose;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onClose(std::function<void()> lastCallback) override;
    void onApplicationPause(bool paused) override;

    void onJoin();
    void onPaste();
    void onNetworkResult(const std::shared_ptr<Kesh::Network::Tidecrest::INetResult>& result);

    int roomNumber() const { return m_roomNumber; }

    // Set by the template.
    Engine::Ref<Engine::InputField> m_inputField;

protected:
    void Dispose(bool disposing) override;

private:
    void disconnect();

    int m_roomNumber = 0;
    PVPPlayerData m_ownPlayerData;
    // Set while a join is on its way: a second press does not send a second join.
    bool m_isSent = false;
    PVPRoomListener m_listener;
};
