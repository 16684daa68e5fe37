#pragma once
// What the three room windows share: the other player's profile as the session hands it over, the
// player's own side as the session commands take it, the map rows, the text toasts and the way back to the
// lobby. The two sides of a room are always own and opponent by their place, never by the names the
// players send: a friend may call itself by this player's own id.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Net/MatchRunner.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Kesh/Network/Tidecrest/PlayerData.h"
#include "Scripts/Services/PVPPlayerData.h"

class IPVPRoomKeeper;
class PVPMapRow;
namespace Kesh::Network::Tidecrest {
class PlayerData;
}

// A window's listener on the session manager it subscribed to; taking it off never builds a manager.
class PVPRoomListener {
public:
    ~PVPRoomListener() { remove(); }
    template <class F>
    void add(F&& listener) {
        remove();
        Kesh::Network::Tidecrest::NetManager* net = Kesh::Network::Tidecrest::NetManager::instance();
        if (!net) return;
        m_net = Engine::Ref<Kesh::Network::Tidecrest::NetManager>(net);
        m_id = net->onResult.add(std::forward<F>(listener));
    }
    void remove() {
        if (auto* net = m_net.get(); net && m_id) net->onResult.remove(m_id);
        m_net = {};
        m_id = 0;
    }
    bool listening() const { return m_id != 0 && m_net.get() != nullptr; }

private:
    Engine::Ref<Kesh::Network::Tidecrest::NetManager> m_net;
    int m_id = 0;
};

class PVPRoomHelper {
public:
    // The room keeper; none (logged) when the game installed none.
    static IPVPRoomKeeper* keeper();
    // The other player from its networked records: userId and userName both its nick name, the bait size
    // left None (the sent bait id is not trusted for it), the equipment pairs as sent. An empty record for a
    // player that is gone.
    static PVPPlayerData fromNetPlayer(const Kesh::Network::Tidecrest::PlayerData* player);
    // The session command's side of this player's record.
    static Kesh::Network::Tidecrest::NetManager::NetStartArgs startArgs(const PVPPlayerData& data);
    // The PVP map row; none (logged) for an unknown id.
    static const PVPMapRow* mapRow(int mapId);
    // A text toast of string id, 1 s, closed by a touch.
    static void toast(int stringId);
    // The window stops listening, the session is ended and the room dropped.
    static void disconnect(PVPRoomListener& listener);
    // The lobby over every other window, then a toast of string id (none for 0).
    static void openLobby(int toastStringId);
};
