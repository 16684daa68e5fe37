#pragma once
// The room's set-up. The creator (master) picks one of the active PVP maps in a carousel (from map 1), sees
// its entry cost (or the free label) and win rewards beside their own profile, and creates the room: the
// session opens under a free room number and the waiting room follows. The joiner sees the creator's
// profile and the room's map and confirms. The random mode prepares a local room against the bot. The
// window checks that the entry gold is there but pays nothing; the match pays when it begins.
#include <list>
#include <memory>
#include <optional>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Kesh/Network/Tidecrest/INetResult.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Services/PVPPlayerData.h"
#include "Scripts/UI/Window/UIGameWindow.h"
#include "Scripts/UI/Window/UIPVPRoomWindow/PVPRoomHelper.h"

class UIUserProfile;
class UIUserStatus;

class UIPVPRoomInfoWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;
    using UIGameWindow::onClose;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onClose(std::function<void()> lastCallback) override;

    void onPrevMap();
    void onNextMap();
    void onCreateOrJoin();
    void onNetworkResult(const std::shared_ptr<Kesh::Network::Tidecrest::INetResult>& result);

    // The map shown; none when there is no current map.
    std::optional<int> currentMapId() const;
    bool isInvailedRoom() const { return m_isInvailedRoom; }
    const PVPPlayerData& playerData() const { return m_playerData; }

    // Set by the template.
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Text> m_textUserName;
    Engine::Ref<Engine::Text> m_textWin;
    Engine::Ref<Engine::Text> m_textLose;
    Engine::Ref<Engine::Text> m_textMapCost;
    Engine::Ref<Engine::Text> m_textMapRewardGold;
    Engine::Ref<Engine::Text> m_textMapRewardPoint;
    Engine::Ref<Engine::Text> m_textMapName;
    Engine::Ref<Engine::Image> m_imgUserGrade;
    Engine::Ref<Engine::Image> m_imgMapIcon;
    Engine::Ref<UIUserProfile> m_userProfile;
    Engine::Ref<UIUserStatus> m_rodStatus;
    Engine::Ref<UIUserStatus> m_fishLineStatus;
    Engine::Ref<UIUserStatus> m_reelStatus;
    Engine::Ref<Engine::Object> m_btnCreateRoom;
    Engine::Ref<Engine::Object> m_btnJoinRoom;
    Engine::Ref<Engine::Object> m_btnPrevMap;
    Engine::Ref<Engine::Object> m_btnNextMap;
    Engine::Ref<Engine::Object> m_objFreeText;

protected:
    void Dispose(bool disposing) override;

private:
    void initializeCreateMode();
    void iniitializeJoinMode();
    void initializeRandomMatchMode();
    void initializePlayerInfo();
    void refreshMap();
    void addNetworkResult();
    void removeNetworkResult() { m_listener.remove(); }
    void disconnect();
    void selectMap(int mapId);

    bool m_isMaster = false;
    eRoomType m_roomType = eRoomType::FriendMatch;
    PVPPlayerData m_playerData;
    std::list<int> m_maps;
    std::list<int>::iterator m_curMapNode;
    bool m_hasCurMapNode = false;
    bool m_isInvailedRoom = false;
    // Set once the create command went: the room's answer, not a second press, moves on.
    bool m_isSent = false;
    PVPRoomListener m_listener;
};
