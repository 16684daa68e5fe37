#pragma once
// Keeper of the match being played (LocalPVPRoom) for the whole run. While a room exists it listens to the
// match session and queues its shutdown and player-left notices for the match flow to take in its own frame.
#include <memory>
#include <optional>

#include "Corvex/Pattern/NonMonoSingleton.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Kesh/Network/Tidecrest/NetResults.h"
#include "Scripts/Services/LocalPVPRoom.h"
#include "Scripts/Pool/RecycleQueue.h"

class GameNetManager : public Corvex::NonMonoSingleton<GameNetManager> {
public:
    using ShutDownResult = Kesh::Network::Tidecrest::ShutDownResult;
    using PlayerLeftResult = Kesh::Network::Tidecrest::PlayerLeftResult;
    using ShutDownQueueItem = RecycleQueue<ShutDownResult>::Item;
    using PlayerLeftQueueItem = RecycleQueue<PlayerLeftResult>::Item;
    static constexpr int kQueueCapacity = 10;

    // A new empty room made current; listens to the session manager that exists now.
    LocalPVPRoom& createLocalPVPRoom();
    void removeLocalPVPRoom();
    // None outside a match.
    LocalPVPRoom* localPVPRoom() { return m_localPVPRoom ? &*m_localPVPRoom : nullptr; }

    void onNetworkResult(const std::shared_ptr<Kesh::Network::Tidecrest::INetResult>& result);
    void clearQueues();

    RecycleQueue<ShutDownResult>& shutDownQueue() { return m_shutDownQueue; }
    RecycleQueue<PlayerLeftResult>& playerLeftQueue() { return m_playerLeftQueue; }

private:
    void unsubscribe();

    RecycleQueue<ShutDownResult> m_shutDownQueue{kQueueCapacity};
    RecycleQueue<PlayerLeftResult> m_playerLeftQueue{kQueueCapacity};
    std::optional<LocalPVPRoom> m_localPVPRoom;
    Engine::Ref<Engine::Component> m_network;
    int m_listener = 0;
};
