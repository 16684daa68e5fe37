#pragma once
// The client side of a match session, as a component on a scene object. It joins the service's session
// lobby, starts or joins a session by name, spawns networked objects from registered templates, mirrors the
// other players' objects, and reports through IMatchRunnerCallbacks. The network is polled in update(), so
// every callback and hook runs on the main thread; then each spawned behaviour renders once.
//
//   auto* runner = object->addComponent<Engine::MatchRunner>();
//   auto reports = runner->addCallbacks(receiver);  // until `reports` goes
//   auto lobby = runner->joinSessionLobby();      // co_await waitUntil([lobby] { return lobby->done; })
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Net/IMatchRunnerCallbacks.h"
#include "Engine/Net/MatchClient.h"
#include "Engine/Net/MatchProtocol.h"
#include "Engine/Net/NetworkObject.h"
#include "Engine/Net/ShutdownReason.h"

namespace Engine {

class Object;

// The answer to one runner request, filled on a later frame.
struct MatchTask {
    bool done = false;
    bool ok = false;
    ShutdownReason reason = ShutdownReason::Ok;
};

struct StartGameArgs {
    std::string sessionName;
    std::vector<MatchProtocol::Property> properties;
    int playerCount = 2;
    // Create only (refused when the name is taken) or join only (refused when there is no such session).
    bool create = false;
};

class MatchRunner : public Component {
public:
    using TemplateFactory = std::function<Object*()>;

    // The application version sessions are kept apart by.
    static void setAppVersion(std::string version);
    static const std::string& appVersion();
    // "host:port"; by default the setting TIDECREST_MATCH_SERVER, else 127.0.0.1:7780.
    static void setServerAddress(std::string address);
    static std::string serverAddress();
    // Objects spawn from these: the factory builds the object with its NetworkObject and behaviours.
    static void registerTemplate(const std::string& name, TemplateFactory factory);

    // Reports to the receiver until the returned connection goes (a runner gone first is not touched).
    // Receivers are told in the order they were added; one added during a report hears the next one.
    [[nodiscard]] SignalConnection addCallbacks(IMatchRunnerCallbacks& receiver);
    void setProvideInput(bool provide) { m_provideInput = provide; }
    bool provideInput() const { return m_provideInput; }

    std::shared_ptr<MatchTask> joinSessionLobby();
    std::shared_ptr<MatchTask> startGame(StartGameArgs args);
    // Leaves the session, removes this runner's objects, reports onShutdown(reason), and destroys the scene
    // object the runner is on when asked.
    void shutdown(bool destroyGameObject = true, ShutdownReason reason = ShutdownReason::Ok);

    bool isShutdown() const { return m_shutdown; }
    bool isRunning() const { return m_inSession && !m_shutdown; }
    bool isSharedModeMasterClient() const { return isRunning() && m_master != kNoPlayer && m_master == m_local; }
    PlayerRef localPlayer() const { return m_inSession ? m_local : kNoPlayer; }
    PlayerRef masterClient() const { return m_master; }
    const std::vector<PlayerRef>& activePlayers() const { return m_players; }
    const MatchProtocol::SessionEntry& session() const { return m_session; }
    const std::vector<MatchProtocol::SessionEntry>& sessionList() const { return m_list; }

    // Spawns a registered template at once; the other players get it through the service. Null (logged) when
    // not in a session, the template is unknown, or the service's object limit is reached.
    NetworkObject* spawn(const std::string& templateName, Vector3 position, Quaternion rotation,
                         PlayerRef inputAuthority, const std::function<void(NetworkObject*)>& onBeforeSpawned = {});
    void setPlayerObject(PlayerRef player, NetworkObject* object);
    NetworkObject* getPlayerObject(PlayerRef player) const;
    NetworkObject* findObject(uint32_t id) const;
    // This runner's live objects, in id order.
    std::vector<NetworkObject*> objects() const;

    // Seconds since the session began, on this client's frame clock.
    double sessionTime() const;

    // Network work and mirroring without the render pass (benchmarks).
    void pollNetwork();
    MatchClient& client() { return m_client; }

    void update() override;
    void onDestroy() override;

    // For NetworkObject and NetworkBehaviour.
    void sendWords(const NetworkObject& object, size_t offset, size_t count);
    void sendRpc(const NetworkObject& object, int behaviour, int index, std::optional<int32_t> arg);
    void sendRequestStateAuthority(const NetworkObject& object);
    void sendInputAuthority(const NetworkObject& object, PlayerRef player);

private:
    bool ensureConnected();
    void handleFrame(const std::vector<uint8_t>& body);
    // One handler a server message.
    void on(MatchProtocol::Welcome& m);
    void on(MatchProtocol::HeartbeatAck& m);
    void on(MatchProtocol::SessionList& m);
    void on(MatchProtocol::SessionJoined& m);
    void on(MatchProtocol::SessionFailed& m);
    void on(MatchProtocol::PlayerJoined& m);
    void on(MatchProtocol::PlayerLeft& m);
    void on(MatchProtocol::MasterChanged& m);
    void on(MatchProtocol::ObjectSpawned& m);
    void on(MatchProtocol::ObjectWords& m);
    void on(MatchProtocol::RpcCall& m);
    void on(MatchProtocol::AuthorityChanged& m);
    void on(MatchProtocol::PlayerObjectSet& m);
    void on(MatchProtocol::Kicked& m);
    // Encodes and queues one message; false (logged) when a field is over the wire's caps.
    template <class M>
    bool sendMessage(const M& message);
    void mirror(const MatchProtocol::ObjectRecord& record);
    Object* build(const std::string& templateName);
    void finishSpawn(NetworkObject* no);
    void connectionLost();
    void clearObjects();
    template <class F>
    void each(F f);

    MatchClient m_client;
    using Notice = std::function<void(IMatchRunnerCallbacks&)>;
    Signal<const Notice&> m_receivers;
    bool m_provideInput = true;
    bool m_shutdown = false;
    bool m_inSession = false;
    bool m_welcomed = false;
    bool m_lostReported = false;
    PlayerRef m_local = kNoPlayer;
    PlayerRef m_master = kNoPlayer;
    std::vector<PlayerRef> m_players;
    MatchProtocol::SessionEntry m_session;
    std::vector<MatchProtocol::SessionEntry> m_list;
    std::shared_ptr<MatchTask> m_lobbyTask;
    std::shared_ptr<MatchTask> m_startTask;
    std::map<uint32_t, Ref<NetworkObject>> m_objects;
    std::map<PlayerRef, uint32_t> m_playerObjects;
    uint32_t m_serial = 0;
    double m_sessionBase = 0;
    double m_joinedAt = 0;
    std::vector<uint8_t> m_body;
    std::optional<ShutdownReason> m_kickReason;
};

}  // namespace Engine
