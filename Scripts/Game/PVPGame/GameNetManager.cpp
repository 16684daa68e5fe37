/*
 * Ties a match room to the session's results: making a room hooks a listener onto the network
 * manager, and removing it unhooks the listener and empties both queues. The listener passes each
 * result to onNetworkResult, which sorts by result type and keeps shutdown and player-left notices
 * in separate queues.
 */
#include "Scripts/Game/PVPGame/GameNetManager.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Net/MatchRunner.h"
#include "Kesh/Network/Tidecrest/NetManager.h"

using Kesh::Network::Tidecrest::INetResult;
using Kesh::Network::Tidecrest::NetManager;
using Kesh::Network::Tidecrest::NetResultType;

LocalPVPRoom& GameNetManager::createLocalPVPRoom() {
    Corvex::Console::trace(Corvex::FormatArg("[GameNetManager] Create Room"));
    // Must run before m_network and m_listener are overwritten below. Otherwise a second room made
    // without removing the first would lose the old listener's id, and both listeners would queue
    // the same notice.
    unsubscribe();
    m_localPVPRoom.emplace();
    NetManager* network = NetManager::instance();
    m_network = Engine::Ref<Engine::Component>(network);
    m_listener = network->onResult.add([](const std::shared_ptr<INetResult>& r) { GameNetManager::instance().onNetworkResult(r); });
    return *m_localPVPRoom;
}

void GameNetManager::removeLocalPVPRoom() {
    Corvex::Console::trace(Corvex::FormatArg("[GameNetManager] Remove Room"));
    m_localPVPRoom.reset();
    unsubscribe();
    clearQueues();
}

void GameNetManager::unsubscribe() {
    // A session manager that has shut down took its listeners with it.
    if (auto* network = dynamic_cast<NetManager*>(m_network.get()); network && m_listener) network->onResult.remove(m_listener);
    m_network = {};
    m_listener = 0;
}

void GameNetManager::onNetworkResult(const std::shared_ptr<INetResult>& result) {
    if (!result) return;
    // The static casts below rely on this type check. Results of other types fall through and are
    // not queued.
    if (result->resultType() == NetResultType::PlayerLeftResult) {
        Corvex::Console::trace(Corvex::FormatArg("[GameNetManager] Enqueue PlayerLeft"));
        m_playerLeftQueue.enqueue(std::static_pointer_cast<PlayerLeftResult>(result));
    } else if (result->resultType() == NetResultType::ShutDownResult) {
        Corvex::Console::trace(Corvex::FormatArg("[GameNetManager] Enqueue ShutDown"));
        auto shutDown = std::static_pointer_cast<ShutDownResult>(result);
        m_shutDownQueue.distinct(shutDown.get());
        m_shutDownQueue.enqueue(shutDown);
    }
}

void GameNetManager::clearQueues() {
    m_shutDownQueue.clear();
    m_playerLeftQueue.clear();
}
