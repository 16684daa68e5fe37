#include "Engine/Net/MatchRunner.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Net/NetworkBehaviour.h"

namespace Engine {

using namespace MatchProtocol;

namespace {

std::string& appVersionText() {
    static std::string v;
    return v;
}
std::string& serverAddressText() {
    static std::string v;
    return v;
}
std::map<std::string, MatchRunner::TemplateFactory>& templates() {
    static std::map<std::string, MatchRunner::TemplateFactory> t;
    return t;
}

// A hook that throws is logged; the runner goes on.
template <class F>
void guarded(const char* what, F f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::exception(std::string("match runner: ") + what + ": " + e.what());
    }
}

ShutdownReason reasonFrom(uint8_t code) {
    return code <= 21 ? static_cast<ShutdownReason>(code) : ShutdownReason::Error;
}

}  // namespace

void MatchRunner::setAppVersion(std::string version) { appVersionText() = std::move(version); }
const std::string& MatchRunner::appVersion() { return appVersionText(); }

void MatchRunner::setServerAddress(std::string address) { serverAddressText() = std::move(address); }
std::string MatchRunner::serverAddress() {
    if (!serverAddressText().empty()) return serverAddressText();
    if (const char* v = std::getenv("TIDECREST_MATCH_SERVER"); v && *v) return v;
    return "127.0.0.1:7780";
}

void MatchRunner::registerTemplate(const std::string& name, TemplateFactory factory) {
    templates()[name] = std::move(factory);
}

void MatchRunner::addCallbacks(IMatchRunnerCallbacks* receiver) {
    if (receiver && std::find(m_receivers.begin(), m_receivers.end(), receiver) == m_receivers.end())
        m_receivers.push_back(receiver);
}
void MatchRunner::removeCallbacks(IMatchRunnerCallbacks* receiver) { std::erase(m_receivers, receiver); }

template <class F>
void MatchRunner::each(F f) {
    auto receivers = m_receivers;
    for (IMatchRunnerCallbacks* r : receivers)
        if (std::find(m_receivers.begin(), m_receivers.end(), r) != m_receivers.end()) guarded("callback", [&] { f(*r); });
}

bool MatchRunner::ensureConnected() {
    if (m_client.state() == MatchClient::eState::Connecting || m_client.state() == MatchClient::eState::Connected)
        return true;
    if (m_client.state() == MatchClient::eState::Closed) return false;
    if (!m_client.connect(serverAddress())) return false;
    m_client.send(Writer(eMsg::Hello).text(appVersion()).finish());
    return true;
}

std::shared_ptr<MatchTask> MatchRunner::joinSessionLobby() {
    auto task = std::make_shared<MatchTask>();
    if (m_shutdown || !ensureConnected()) {
        task->done = true;
        task->reason = m_shutdown ? ShutdownReason::AlreadyRunning : ShutdownReason::ConnectionRefused;
        return task;
    }
    if (m_lobbyTask && !m_lobbyTask->done) {
        m_lobbyTask->done = true;
        m_lobbyTask->reason = ShutdownReason::OperationCanceled;
    }
    m_lobbyTask = task;
    m_client.send(Writer(eMsg::JoinLobby).finish());
    return task;
}

std::shared_ptr<MatchTask> MatchRunner::startGame(StartGameArgs args) {
    auto task = std::make_shared<MatchTask>();
    task->done = true;
    if (m_shutdown || m_inSession || (m_startTask && !m_startTask->done)) {
        task->reason = ShutdownReason::AlreadyRunning;
        return task;
    }
    if (args.sessionName.empty() || args.sessionName.size() > kMaxText || args.playerCount < 1 ||
        args.playerCount > kMaxPlayers || args.properties.size() > kMaxProperties) {
        task->reason = ShutdownReason::InvalidArguments;
        return task;
    }
    if (!ensureConnected()) {
        task->reason = ShutdownReason::ConnectionRefused;
        return task;
    }
    task->done = false;
    m_startTask = task;
    if (args.create)
        m_client.send(Writer(eMsg::CreateSession).text(args.sessionName).properties(args.properties)
                          .u8(static_cast<uint8_t>(args.playerCount)).finish());
    else
        m_client.send(Writer(eMsg::JoinSession).text(args.sessionName).finish());
    return task;
}

void MatchRunner::shutdown(bool destroyGameObject, ShutdownReason reason) {
    if (m_shutdown) return;
    m_shutdown = true;
    if (m_inSession) m_client.send(Writer(eMsg::LeaveSession).finish());
    m_client.close();
    clearObjects();
    m_inSession = false;
    for (auto* t : {&m_lobbyTask, &m_startTask})
        if (*t && !(*t)->done) {
            (*t)->done = true;
            (*t)->reason = ShutdownReason::OperationCanceled;
        }
    each([&](IMatchRunnerCallbacks& r) { r.onShutdown(*this, reason); });
    if (destroyGameObject && object()) Object::destroy(object());
}

void MatchRunner::onDestroy() {
    // Destroyed from outside: leave quietly, the receivers may be gone already.
    if (m_shutdown) return;
    m_shutdown = true;
    if (m_inSession) m_client.send(Writer(eMsg::LeaveSession).finish());
    m_client.close();
    clearObjects();
    m_inSession = false;
}

void MatchRunner::clearObjects() {
    for (auto& [id, ref] : m_objects)
        if (NetworkObject* no = ref.get()) {
            no->m_spawned = false;
            if (no->object()) Object::destroy(no->object());
        }
    m_objects.clear();
    m_playerObjects.clear();
}

double MatchRunner::sessionTime() const {
    if (!m_inSession) return 0;
    return m_sessionBase + (Time::unscaledTime() - m_joinedAt);
}

void MatchRunner::update() {
    if (m_shutdown) return;
    pollNetwork();
    if (m_shutdown) return;
    std::vector<Ref<NetworkObject>> live;
    live.reserve(m_objects.size());
    for (const auto& [id, ref] : m_objects) live.push_back(ref);
    for (const auto& ref : live) {
        NetworkObject* no = ref.get();
        if (!no || !no->isSpawned() || no->isDestroying()) continue;
        for (NetworkBehaviour* b : std::vector<NetworkBehaviour*>(no->m_behaviours)) {
            if (m_shutdown || !ref.get() || !no->isSpawned()) break;
            guarded("render", [&] { b->render(); });
        }
        if (m_shutdown) return;
    }
}

void MatchRunner::pollNetwork() {
    if (m_shutdown) return;
    m_client.poll();
    while (!m_shutdown && m_client.nextFrame(m_body)) {
        try {
            handleFrame(m_body);
        } catch (const MatchProtocolError& e) {
            Log::error(std::string("match runner: the server sent a bad frame: ") + e.what());
            m_client.abandon();
            connectionLost();
            return;
        }
    }
    if (!m_shutdown && !m_lostReported && m_client.state() == MatchClient::eState::Closed) connectionLost();
}

void MatchRunner::connectionLost() {
    if (m_shutdown || m_lostReported) return;
    m_lostReported = true;
    const auto cause = m_client.closeCause();
    const ShutdownReason reason = cause == MatchClient::eClose::TimedOut        ? ShutdownReason::ConnectionTimeout
                                  : cause == MatchClient::eClose::ConnectFailed ? ShutdownReason::ConnectionRefused
                                                                                : ShutdownReason::Error;
    const bool wasConnected = m_welcomed;
    for (auto* t : {&m_lobbyTask, &m_startTask})
        if (*t && !(*t)->done) {
            (*t)->done = true;
            (*t)->reason = reason;
        }
    if (!wasConnected) {
        Log::warning("match runner: cannot reach the match server at " + serverAddress());
        return;  // the waiting request answers; whoever asked decides
    }
    each([&](IMatchRunnerCallbacks& r) { r.onDisconnectedFromServer(*this); });
    if (!m_shutdown) shutdown(true, m_kickReason.value_or(reason));
}

void MatchRunner::handleFrame(const std::vector<uint8_t>& body) {
    const Frame f = splitFrame(body);
    if (!isServerMessage(f.type)) throw MatchProtocolError("not a server message");
    Reader r(f.payload);
    switch (static_cast<eMsg>(f.type)) {
    case eMsg::Welcome:
        r.end();
        m_welcomed = true;
        each([&](IMatchRunnerCallbacks& cb) { cb.onConnectedToServer(*this); });
        break;
    case eMsg::HeartbeatAck:
        r.end();
        break;
    case eMsg::SessionList: {
        const size_t n = r.u16();
        if (n > kMaxListedSessions) throw MatchProtocolError("too many sessions");
        std::vector<SessionEntry> list;
        list.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            SessionEntry e;
            e.name = r.text();
            e.properties = r.properties();
            e.playerCount = r.u8();
            e.maxPlayers = r.u8();
            list.push_back(std::move(e));
        }
        r.end();
        m_list = std::move(list);
        if (m_lobbyTask && !m_lobbyTask->done) {
            m_lobbyTask->done = true;
            m_lobbyTask->ok = true;
        }
        const auto copy = m_list;
        each([&](IMatchRunnerCallbacks& cb) { cb.onSessionListUpdated(*this, copy); });
        break;
    }
    case eMsg::SessionJoined:
        handleSessionJoined(r);
        break;
    case eMsg::SessionFailed: {
        const uint8_t code = r.u8();
        r.end();
        if (m_startTask && !m_startTask->done) {
            m_startTask->done = true;
            m_startTask->reason = reasonFrom(code);
        }
        break;
    }
    case eMsg::PlayerJoined: {
        const PlayerRef p = r.i32();
        r.end();
        if (!m_inSession || p <= 0 || std::find(m_players.begin(), m_players.end(), p) != m_players.end()) break;
        m_players.push_back(p);
        each([&](IMatchRunnerCallbacks& cb) { cb.onPlayerJoined(*this, p); });
        break;
    }
    case eMsg::PlayerLeft: {
        const PlayerRef p = r.i32();
        r.end();
        if (!m_inSession || std::find(m_players.begin(), m_players.end(), p) == m_players.end()) break;
        std::erase(m_players, p);
        m_playerObjects.erase(p);
        each([&](IMatchRunnerCallbacks& cb) { cb.onPlayerLeft(*this, p); });
        break;
    }
    case eMsg::MasterChanged:
        m_master = r.i32();
        r.end();
        break;
    case eMsg::ObjectSpawned: {
        ObjectRecord o = r.object();
        r.end();
        if (!m_inSession) break;
        if (m_objects.count(o.id)) {
            Log::warning("match runner: object " + std::to_string(o.id) + " spawned twice; ignored");
            break;
        }
        mirror(o);
        break;
    }
    case eMsg::ObjectWords: {
        const uint32_t id = r.u32();
        const size_t offset = r.u16();
        const auto words = r.words();
        r.end();
        auto it = m_objects.find(id);
        NetworkObject* no = it == m_objects.end() ? nullptr : it->second.get();
        if (!no) break;
        if (offset + words.size() > no->m_words.size()) {
            Log::error("match runner: words past the end of object " + std::to_string(id) + "; ignored");
            break;
        }
        std::copy(words.begin(), words.end(), no->m_words.begin() + static_cast<std::ptrdiff_t>(offset));
        break;
    }
    case eMsg::RpcCall: {
        const uint32_t id = r.u32();
        const uint8_t behaviour = r.u8();
        const uint8_t index = r.u8();
        const uint8_t hasArg = r.u8();
        const int32_t arg = r.i32();
        r.end();
        auto it = m_objects.find(id);
        NetworkObject* no = it == m_objects.end() ? nullptr : it->second.get();
        if (!no || behaviour >= no->m_behaviours.size()) {
            Log::warning("match runner: a remote call for an unknown object or behaviour; ignored");
            break;
        }
        NetworkBehaviour* b = no->m_behaviours[behaviour];
        guarded("remote call", [&] { b->handleRpc(index, hasArg ? std::optional<int32_t>(arg) : std::nullopt); });
        break;
    }
    case eMsg::AuthorityChanged: {
        const uint32_t id = r.u32();
        const PlayerRef state = r.i32();
        const PlayerRef input = r.i32();
        r.end();
        auto it = m_objects.find(id);
        NetworkObject* no = it == m_objects.end() ? nullptr : it->second.get();
        if (!no) break;
        const bool stateChanged = no->m_stateAuthority != state;
        no->m_stateAuthority = state;
        no->m_inputAuthority = input;
        if (stateChanged)
            for (NetworkBehaviour* b : std::vector<NetworkBehaviour*>(no->m_behaviours))
                guarded("state authority", [&] { b->stateAuthorityChanged(); });
        break;
    }
    case eMsg::PlayerObjectSet: {
        const PlayerRef p = r.i32();
        const uint32_t id = r.u32();
        r.end();
        if (m_inSession) m_playerObjects[p] = id;
        break;
    }
    case eMsg::Kicked: {
        const uint8_t code = r.u8();
        r.end();
        Log::warning("match runner: the server ended the connection (reason " + std::to_string(code) + ")");
        m_kickReason = reasonFrom(code);
        m_client.abandon();
        connectionLost();
        break;
    }
    default:
        throw MatchProtocolError("unexpected message");
    }
}

void MatchRunner::handleSessionJoined(Reader& r) {
    SessionEntry s;
    const PlayerRef local = r.i32();
    const PlayerRef master = r.i32();
    s.name = r.text();
    s.properties = r.properties();
    s.maxPlayers = r.u8();
    const uint32_t ageMs = r.u32();
    const size_t playerCount = r.u8();
    if (playerCount > static_cast<size_t>(kMaxPlayers)) throw MatchProtocolError("too many players");
    std::vector<PlayerRef> players;
    for (size_t i = 0; i < playerCount; ++i) players.push_back(r.i32());
    const size_t objectCount = r.u16();
    if (objectCount > kMaxObjectsPerSession) throw MatchProtocolError("too many objects");
    std::vector<ObjectRecord> objects;
    for (size_t i = 0; i < objectCount; ++i) objects.push_back(r.object());
    const size_t playerObjectCount = r.u16();
    if (playerObjectCount > static_cast<size_t>(kMaxPlayers)) throw MatchProtocolError("too many player objects");
    std::map<PlayerRef, uint32_t> playerObjects;
    for (size_t i = 0; i < playerObjectCount; ++i) {
        const PlayerRef p = r.i32();
        playerObjects[p] = r.u32();
    }
    r.end();
    if (m_inSession) throw MatchProtocolError("joined a second session");
    s.playerCount = static_cast<int>(players.size());
    m_session = std::move(s);
    m_local = local;
    m_master = master;
    m_players = players;
    m_playerObjects = std::move(playerObjects);
    m_inSession = true;
    m_sessionBase = ageMs / 1000.0;
    m_joinedAt = Time::unscaledTime();
    // Ids this client hands out continue above the ones it owned before (a rejoin under the same player).
    for (const auto& o : objects)
        if (objectIdPlayer(o.id) == local) m_serial = std::max(m_serial, o.id & 0xFFFFu);
    if (m_startTask && !m_startTask->done) {
        m_startTask->done = true;
        m_startTask->ok = true;
    }
    for (const auto& o : objects) {
        if (m_shutdown) return;
        mirror(o);
    }
    for (PlayerRef p : players) {
        if (m_shutdown) return;
        each([&](IMatchRunnerCallbacks& cb) { cb.onPlayerJoined(*this, p); });
    }
}

Object* MatchRunner::build(const std::string& templateName) {
    auto it = templates().find(templateName);
    if (it == templates().end()) {
        Log::error("match runner: no template \"" + templateName + "\"");
        return nullptr;
    }
    Object* o = nullptr;
    guarded("template", [&] { o = it->second(); });
    if (!o) return nullptr;
    NetworkObject* no = o->getComponent<NetworkObject>();
    if (!no) {
        Log::error("match runner: template \"" + templateName + "\" has no NetworkObject");
        Object::destroyImmediate(o);
        return nullptr;
    }
    no->m_templateName = templateName;
    no->m_runner = this;
    no->m_behaviours = o->getComponents<NetworkBehaviour>();
    size_t offset = 0;
    int index = 0;
    for (NetworkBehaviour* b : no->m_behaviours) {
        b->m_wordOffset = offset;
        b->m_behaviourIndex = index++;
        offset += b->wordCount();
    }
    no->m_words.assign(offset, 0);
    Object::dontDestroyOnLoad(o);
    return o;
}

void MatchRunner::mirror(const ObjectRecord& record) {
    Object* o = build(record.templateName);
    if (!o) return;
    NetworkObject* no = o->getComponent<NetworkObject>();
    if (record.words.size() != no->m_words.size()) {
        Log::error("match runner: object " + std::to_string(record.id) + " of \"" + record.templateName +
                   "\" has another word layout; ignored");
        Object::destroyImmediate(o);
        return;
    }
    no->m_id = record.id;
    no->m_stateAuthority = record.stateAuthority;
    no->m_inputAuthority = record.inputAuthority;
    no->m_words = record.words;
    m_objects[record.id] = no;
    finishSpawn(no);
}

void MatchRunner::finishSpawn(NetworkObject* no) {
    no->m_spawned = true;
    Ref<NetworkObject> ref = no;
    for (NetworkBehaviour* b : std::vector<NetworkBehaviour*>(no->m_behaviours)) {
        if (!ref.get() || m_shutdown) return;
        guarded("spawned", [&] { b->spawned(); });
    }
}

NetworkObject* MatchRunner::spawn(const std::string& templateName, Vector3 position, Quaternion rotation,
                                  PlayerRef inputAuthority, const std::function<void(NetworkObject*)>& onBeforeSpawned) {
    if (!isRunning()) {
        Log::error("match runner: spawn outside a session");
        return nullptr;
    }
    if (m_objects.size() >= kMaxObjectsPerSession || m_serial >= 0xFFFFu) {
        Log::error("match runner: too many objects in the session");
        return nullptr;
    }
    Object* o = build(templateName);
    if (!o) return nullptr;
    NetworkObject* no = o->getComponent<NetworkObject>();
    std::span<int32_t> all(no->m_words);
    for (NetworkBehaviour* b : no->m_behaviours) b->defaultWords(all.subspan(b->m_wordOffset, b->wordCount()));
    no->m_id = makeObjectId(m_local, ++m_serial);
    no->m_stateAuthority = m_local;
    no->m_inputAuthority = inputAuthority;
    o->transform()->setPositionAndRotation(position, rotation);
    if (onBeforeSpawned) onBeforeSpawned(no);
    m_objects[no->m_id] = no;
    m_client.send(Writer(eMsg::Spawn).u32(no->m_id).text(templateName).i32(inputAuthority).words(no->m_words).finish());
    finishSpawn(no);
    return no;
}

void MatchRunner::setPlayerObject(PlayerRef player, NetworkObject* object) {
    if (!isRunning() || !object || player != m_local || !object->hasStateAuthority()) {
        Log::warning("match runner: only the local player's own object can be its player object");
        return;
    }
    m_playerObjects[player] = object->id();
    m_client.send(Writer(eMsg::SetPlayerObject).u32(object->id()).finish());
}

NetworkObject* MatchRunner::getPlayerObject(PlayerRef player) const {
    auto it = m_playerObjects.find(player);
    return it == m_playerObjects.end() ? nullptr : findObject(it->second);
}

NetworkObject* MatchRunner::findObject(uint32_t id) const {
    auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : it->second.get();
}

std::vector<NetworkObject*> MatchRunner::objects() const {
    std::vector<NetworkObject*> out;
    for (const auto& [id, ref] : m_objects)
        if (NetworkObject* no = ref.get(); no && no->isSpawned()) out.push_back(no);
    return out;
}

void MatchRunner::sendWords(const NetworkObject& object, size_t offset, size_t count) {
    if (!isRunning()) return;
    std::span<const int32_t> words(object.m_words);
    m_client.send(Writer(eMsg::WriteWords).u32(object.m_id).u16(static_cast<uint16_t>(offset))
                      .words(words.subspan(offset, count)).finish());
}

void MatchRunner::sendRpc(const NetworkObject& object, int behaviour, int index, std::optional<int32_t> arg) {
    if (!isRunning()) return;
    m_client.send(Writer(eMsg::Rpc).u32(object.m_id).u8(static_cast<uint8_t>(behaviour)).u8(static_cast<uint8_t>(index))
                      .u8(arg ? 1 : 0).i32(arg.value_or(0)).finish());
}

void MatchRunner::sendRequestStateAuthority(const NetworkObject& object) {
    if (isRunning()) m_client.send(Writer(eMsg::RequestStateAuthority).u32(object.m_id).finish());
}

void MatchRunner::sendInputAuthority(const NetworkObject& object, PlayerRef player) {
    if (isRunning()) m_client.send(Writer(eMsg::SetInputAuthority).u32(object.m_id).i32(player).finish());
}

}  // namespace Engine
