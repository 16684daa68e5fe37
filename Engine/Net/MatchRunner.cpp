/*
 * Runs one player's side of a match: local requests become protocol messages, and the server's
 * frames become session state, mirrored scene objects, finished tasks and callbacks. update()
 * polls the network first, which decodes each frame and visits the matching on() overload, and
 * then renders the live objects. Objects from the server and from spawn() both pass through
 * build() and finishSpawn() and share one map keyed by object id. Hooks and callbacks may shut the
 * runner down at any point, so m_shutdown, which nothing here clears again, is checked anew after
 * such calls.
 */
#include "Engine/Net/MatchRunner.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <variant>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Net/NetworkBehaviour.h"

namespace Engine {

using namespace MatchProtocol;

namespace {

// Built on first use, so the value can be set even while other files' statics are still being
// initialized.
std::string& appVersionText() {
    static std::string v;
    return v;
}
std::string& serverAddressText() {
    static std::string v;
    return v;
}
// One table for all runners; registering a name again replaces its factory.
std::map<std::string, MatchRunner::TemplateFactory>& templates() {
    static std::map<std::string, MatchRunner::TemplateFactory> t;
    return t;
}

// A hook that throws is logged; the runner goes on.
template <class F>
void guarded(const char* what, F f) {
    // Catches std::exception and what derives from it. MatchProtocolError is among these, so one
    // thrown inside a hook ends here and does not reach pollNetwork(), where it would count as a
    // bad server frame.
    try {
        f();
    } catch (const std::exception& e) {
        Log::exception(std::string("match runner: ") + what + ": " + e.what());
    }
}

}  // namespace

void MatchRunner::setAppVersion(std::string version) { appVersionText() = std::move(version); }
const std::string& MatchRunner::appVersion() { return appVersionText(); }

void MatchRunner::setServerAddress(std::string address) { serverAddressText() = std::move(address); }
// An address set in code wins over the environment variable, and the local default comes last. An
// empty variable counts as unset.
std::string MatchRunner::serverAddress() {
    if (!serverAddressText().empty()) return serverAddressText();
    if (const char* v = std::getenv("TIDECREST_MATCH_SERVER"); v && *v) return v;
    return "127.0.0.1:7780";
}

void MatchRunner::registerTemplate(const std::string& name, TemplateFactory factory) {
    templates()[name] = std::move(factory);
}

SignalConnection MatchRunner::addCallbacks(IMatchRunnerCallbacks& receiver) {
    // The lambda keeps a bare pointer, so the receiver must outlive its connection.
    return m_receivers.connect([r = &receiver](const Notice& notice) { notice(*r); });
}

template <class F>
void MatchRunner::each(F f) {
    // The guard sits inside the notice, around a single receiver's call, so one that throws does
    // not keep the others from being told.
    const Notice notice = [&f](IMatchRunnerCallbacks& r) { guarded("callback", [&] { f(r); }); };
    m_receivers.invoke(notice);
}

// A line still connecting counts as good: requests go to the client without waiting for Welcome. A
// closed line is not reopened, so requests on this runner fail from then on.
bool MatchRunner::ensureConnected() {
    if (m_client.state() == MatchClient::eState::Connecting || m_client.state() == MatchClient::eState::Connected)
        return true;
    if (m_client.state() == MatchClient::eState::Closed) return false;
    if (!m_client.connect(serverAddress())) return false;
    // Hello goes ahead of any request. It is refused when the app version is over kMaxText bytes,
    // and the line is given up, since nothing may follow without it.
    if (!sendMessage(Hello{appVersion()})) {
        m_client.abandon();
        return false;
    }
    return true;
}

// The task is finished later by on(SessionList), connectionLost() or shutdown(); when no
// connection can be had it comes back already done.
std::shared_ptr<MatchTask> MatchRunner::joinSessionLobby() {
    auto task = std::make_shared<MatchTask>();
    if (m_shutdown || !ensureConnected()) {
        task->done = true;
        task->reason = m_shutdown ? ShutdownReason::AlreadyRunning : ShutdownReason::ConnectionRefused;
        return task;
    }
    // Only one lobby request waits at a time; a newer one cancels the older, so its holder is not
    // left waiting.
    if (m_lobbyTask && !m_lobbyTask->done) {
        m_lobbyTask->done = true;
        m_lobbyTask->reason = ShutdownReason::OperationCanceled;
    }
    m_lobbyTask = task;
    sendMessage(JoinLobby{});
    return task;
}

std::shared_ptr<MatchTask> MatchRunner::startGame(StartGameArgs args) {
    auto task = std::make_shared<MatchTask>();
    // Starts out done so that each early return below hands back a finished task; it is reopened
    // once the checks have passed.
    task->done = true;
    if (m_shutdown || m_inSession || (m_startTask && !m_startTask->done)) {
        task->reason = ShutdownReason::AlreadyRunning;
        return task;
    }
    // The range of 1 to kMaxPlayers also keeps the cast to uint8_t below exact. Joining needs a
    // valid playerCount too, although JoinSession carries just the name. Key lengths are not
    // checked here; the writer refuses a long one and the send fails.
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
    const bool sent = args.create ? sendMessage(CreateSession{args.sessionName, args.properties,
                                                              static_cast<uint8_t>(args.playerCount)})
                                  : sendMessage(JoinSession{args.sessionName});
    // Nothing went out, so no answer will come: the task has to be finished here, and dropping it
    // lets startGame() be called again.
    if (!sent) {
        m_startTask.reset();
        task->done = true;
        task->reason = ShutdownReason::InvalidArguments;
    }
    return task;
}

void MatchRunner::shutdown(bool destroyGameObject, ShutdownReason reason) {
    if (m_shutdown) return;
    // Set before anything else, so a shutdown() made from onShutdown, or the onDestroy() that
    // follows, returns at once.
    m_shutdown = true;
    // Must come before close(), after which the line can no longer carry it.
    if (m_inSession) sendMessage(LeaveSession{});
    m_client.close();
    clearObjects();
    m_inSession = false;
    for (auto* t : {&m_lobbyTask, &m_startTask})
        if (*t && !(*t)->done) {
            (*t)->done = true;
            (*t)->reason = ShutdownReason::OperationCanceled;
        }
    // Receivers are told last, when the session is already gone: objects() is empty and
    // sessionTime() is 0. Tasks that connectionLost() finished keep the reason they got there.
    each([&](IMatchRunnerCallbacks& r) { r.onShutdown(*this, reason); });
    if (destroyGameObject && object()) Object::destroy(object());
}

void MatchRunner::onDestroy() {
    // Destroyed from outside: leave quietly, the receivers may be gone already.
    if (m_shutdown) return;
    m_shutdown = true;
    if (m_inSession) sendMessage(LeaveSession{});
    m_client.close();
    clearObjects();
    m_inSession = false;
}

void MatchRunner::clearObjects() {
    // A ref is null when its object was destroyed elsewhere. The spawned flag is cleared before
    // the destroy, so loops still holding a ref, such as the one in update(), skip the object.
    for (auto& [id, ref] : m_objects)
        if (NetworkObject* no = ref.get()) {
            no->m_spawned = false;
            if (no->object()) Object::destroy(no->object());
        }
    m_objects.clear();
    m_playerObjects.clear();
}

// Seconds since the session began, not since this player joined: with ageMs 90500, a join at local
// time 12.0 and a clock now at 15.5, it gives 90.5 + 3.5 = 94.0. Unscaled time keeps it
// independent of the game's time scale.
double MatchRunner::sessionTime() const {
    if (!m_inSession) return 0;
    return m_sessionBase + (Time::unscaledTime() - m_joinedAt);
}

void MatchRunner::update() {
    if (m_shutdown) return;
    pollNetwork();
    if (m_shutdown) return;
    // Works on a copy, because a render hook may spawn an object or shut the runner down, and
    // either changes m_objects during the walk.
    std::vector<Ref<NetworkObject>> live;
    live.reserve(m_objects.size());
    for (const auto& [id, ref] : m_objects) live.push_back(ref);
    for (const auto& ref : live) {
        NetworkObject* no = ref.get();
        if (!no || !no->isSpawned() || no->isDestroying()) continue;
        // The behaviour list is copied as well, since a hook may destroy the object that owns it.
        // The ref is tested before the object is touched again.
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
    // Handlers can shut the runner down, so the flag is read again before each frame.
    while (!m_shutdown && m_client.nextFrame(m_body)) {
        try {
            handleFrame(m_body);
        } catch (const MatchProtocolError& e) {
            // After a bad frame the rest of the stream is not trusted: the line is dropped and
            // frames still waiting are left unread.
            Log::error(std::string("match runner: the server sent a bad frame: ") + e.what());
            m_client.abandon();
            connectionLost();
            return;
        }
    }
    // Looked at after the frames are drained, so a Kicked that arrived just before the close still
    // supplies its reason.
    if (!m_shutdown && !m_lostReported && m_client.state() == MatchClient::eState::Closed) connectionLost();
}

void MatchRunner::connectionLost() {
    if (m_shutdown || m_lostReported) return;
    // Several paths lead here, and a closed line would be seen again at each poll; the flag makes
    // the loss count once.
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
    // Without a Welcome there was no connection to lose: receivers hear nothing and the runner is
    // not shut down, only the waiting tasks are answered.
    if (!wasConnected) {
        Log::warning("match runner: cannot reach the match server at " + serverAddress());
        return;  // the waiting request answers; whoever asked decides
    }
    each([&](IMatchRunnerCallbacks& r) { r.onDisconnectedFromServer(*this); });
    // onDisconnectedFromServer may already have shut the runner down. A reason given by Kicked
    // goes before the one derived from how the line closed.
    if (!m_shutdown) shutdown(true, m_kickReason.value_or(reason));
}

template <class M>
bool MatchRunner::sendMessage(const M& message) {
    // encode() throws before send() is reached, so a refused message never goes out in part. True
    // means the message was handed to the client, not that it arrived.
    try {
        m_client.send(encode(message));
        return true;
    } catch (const MatchProtocolError& e) {
        Log::error(std::string("match runner: a message the service would refuse was not sent: ") + e.what());
        return false;
    }
}

void MatchRunner::handleFrame(const std::vector<uint8_t>& body) {
    ServerMessage message = readServerMessage(body);
    // Visited by non-const reference so that handlers can move data out of the message. Each type
    // in ServerMessage needs an on() overload, or this does not compile.
    std::visit([this](auto& m) { on(m); }, message);
}

void MatchRunner::on(Welcome&) {
    // Tells connectionLost() whether a later close is a lost connection or a failed attempt.
    m_welcomed = true;
    each([&](IMatchRunnerCallbacks& cb) { cb.onConnectedToServer(*this); });
}

void MatchRunner::on(HeartbeatAck&) {}

void MatchRunner::on(SessionList& m) {
    m_list = std::move(m.sessions);
    // The first list answers the lobby request; later ones just refresh m_list and the receivers.
    if (m_lobbyTask && !m_lobbyTask->done) {
        m_lobbyTask->done = true;
        m_lobbyTask->ok = true;
    }
    // Receivers read a copy, which stays the same even if m_list is replaced while they run.
    const auto copy = m_list;
    each([&](IMatchRunnerCallbacks& cb) { cb.onSessionListUpdated(*this, copy); });
}

void MatchRunner::on(SessionFailed& m) {
    // Once done, the task no longer blocks startGame(), so another session can be tried on the
    // same line.
    if (m_startTask && !m_startTask->done) {
        m_startTask->done = true;
        m_startTask->reason = m.reason;
    }
}

void MatchRunner::on(PlayerJoined& m) {
    const PlayerRef p = m.player;
    // Players already listed by SessionJoined were announced there; a repeat is not announced
    // twice.
    if (!m_inSession || std::find(m_players.begin(), m_players.end(), p) != m_players.end()) return;
    m_players.push_back(p);
    each([&](IMatchRunnerCallbacks& cb) { cb.onPlayerJoined(*this, p); });
}

void MatchRunner::on(PlayerLeft& m) {
    const PlayerRef p = m.player;
    if (!m_inSession || std::find(m_players.begin(), m_players.end(), p) == m_players.end()) return;
    // Removed before the callbacks, so receivers see the player list without the one who left. The
    // player's objects stay in m_objects.
    std::erase(m_players, p);
    m_playerObjects.erase(p);
    each([&](IMatchRunnerCallbacks& cb) { cb.onPlayerLeft(*this, p); });
}

void MatchRunner::on(MasterChanged& m) { m_master = m.player; }

void MatchRunner::on(ObjectSpawned& m) {
    if (!m_inSession) return;
    // Covers this client's own objects too: spawn() has already entered them under the same id.
    if (m_objects.count(m.object.id)) {
        Log::warning("match runner: object " + std::to_string(m.object.id) + " spawned twice; ignored");
        return;
    }
    mirror(m.object);
}

void MatchRunner::on(ObjectWords& m) {
    auto it = m_objects.find(m.id);
    NetworkObject* no = it == m_objects.end() ? nullptr : it->second.get();
    if (!no) return;
    // The sum is taken in size_t and cannot wrap. With 10 words, offset 8 and 2 words just fit; 3
    // words would end at 11 and the whole write is dropped.
    if (m.offset + m.words.size() > no->m_words.size()) {
        Log::error("match runner: words past the end of object " + std::to_string(m.id) + "; ignored");
        return;
    }
    std::copy(m.words.begin(), m.words.end(), no->m_words.begin() + static_cast<std::ptrdiff_t>(m.offset));
}

void MatchRunner::on(RpcCall& m) {
    auto it = m_objects.find(m.id);
    NetworkObject* no = it == m_objects.end() ? nullptr : it->second.get();
    // The behaviour number is the position build() gave it, so both ends must have the template's
    // behaviours in the same order.
    if (!no || m.behaviour >= no->m_behaviours.size()) {
        Log::warning("match runner: a remote call for an unknown object or behaviour; ignored");
        return;
    }
    NetworkBehaviour* b = no->m_behaviours[m.behaviour];
    guarded("remote call", [&] { b->handleRpc(m.index, m.arg); });
}

void MatchRunner::on(AuthorityChanged& m) {
    auto it = m_objects.find(m.id);
    NetworkObject* no = it == m_objects.end() ? nullptr : it->second.get();
    if (!no) return;
    // Compared before the fields are overwritten. Both are then set before the hooks run, so these
    // see the new owners; a change of input authority alone calls no hook.
    const bool stateChanged = no->m_stateAuthority != m.stateAuthority;
    no->m_stateAuthority = m.stateAuthority;
    no->m_inputAuthority = m.inputAuthority;
    if (stateChanged)
        for (NetworkBehaviour* b : std::vector<NetworkBehaviour*>(no->m_behaviours))
            guarded("state authority", [&] { b->stateAuthorityChanged(); });
}

void MatchRunner::on(PlayerObjectSet& m) {
    // The object need not be known here; getPlayerObject() gives null as long as it is not.
    if (m_inSession) m_playerObjects[m.player] = m.id;
}

void MatchRunner::on(Kicked& m) {
    Log::warning("match runner: the server ended the connection (reason " +
                 std::string(shutdownReasonName(m.reason)) + ")");
    // Has to be set before connectionLost(), which passes it on to shutdown().
    m_kickReason = m.reason;
    m_client.abandon();
    connectionLost();
}

void MatchRunner::on(SessionJoined& m) {
    // Caught in pollNetwork() like a malformed frame, so it ends the connection.
    if (m_inSession) throw MatchProtocolError("joined a second session");
    SessionEntry s;
    s.name = std::move(m.name);
    s.properties = std::move(m.properties);
    s.maxPlayers = m.maxPlayers;
    s.playerCount = static_cast<int>(m.players.size());
    const PlayerRef local = m.local;
    m_session = std::move(s);
    m_local = local;
    m_master = m.master;
    // Copied, not moved: the loop at the end still walks m.players, and callbacks may change
    // m_players meanwhile.
    m_players = m.players;
    m_playerObjects = std::move(m.playerObjects);
    // The session state is complete before the first object is mirrored, because spawned() hooks
    // may already use the runner.
    m_inSession = true;
    m_sessionBase = m.ageMs / 1000.0;
    m_joinedAt = Time::unscaledTime();
    // Ids this client hands out continue above the ones it owned before (a rejoin under the same player).
    for (const auto& o : m.objects)
        if (objectIdPlayer(o.id) == local) m_serial = std::max(m_serial, o.id & 0xFFFFu);
    if (m_startTask && !m_startTask->done) {
        m_startTask->done = true;
        m_startTask->ok = true;
    }
    // Objects come before the player callbacks, so onPlayerJoined can already find them. The local
    // player is announced as well.
    for (const auto& o : m.objects) {
        if (m_shutdown) return;
        mirror(o);
    }
    for (PlayerRef p : m.players) {
        if (m_shutdown) return;
        each([&](IMatchRunnerCallbacks& cb) { cb.onPlayerJoined(*this, p); });
    }
}

// Makes the object and lays out its words, but neither registers nor spawns it; mirror() and
// spawn() do that. Null when the template is unknown, its factory throws or returns null, or it
// has no NetworkObject.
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
    // Behaviours share one word array, back to back in component order: word counts 3, 1 and 2
    // give offsets 0, 3 and 4 and an array of 6.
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
    // Only the total is compared, so a different order of behaviours with the same sum is not
    // noticed.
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
    // Words, authorities and the map entry are in place before finishSpawn(), so spawned() sees
    // the server's values and can look its object up.
    m_objects[record.id] = no;
    finishSpawn(no);
}

void MatchRunner::finishSpawn(NetworkObject* no) {
    no->m_spawned = true;
    // A spawned() hook may destroy its own object or shut the runner down; the ref shows this
    // before the next behaviour is called.
    Ref<NetworkObject> ref = no;
    for (NetworkBehaviour* b : std::vector<NetworkBehaviour*>(no->m_behaviours)) {
        if (!ref.get() || m_shutdown) return;
        guarded("spawned", [&] { b->spawned(); });
    }
}

// The object is live locally as soon as the message is handed over, without waiting for the
// server's answer.
NetworkObject* MatchRunner::spawn(const std::string& templateName, Vector3 position, Quaternion rotation,
                                  PlayerRef inputAuthority, const std::function<void(NetworkObject*)>& onBeforeSpawned) {
    if (!isRunning()) {
        Log::error("match runner: spawn outside a session");
        return nullptr;
    }
    size_t mine = 0;
    for (const auto& [id, object] : m_objects)
        if (objectIdPlayer(id) == m_local) ++mine;
    // The server holds each player to its share of the session's objects and drops one that spawns past it.
    if (mine >= objectQuota(m_session.maxPlayers) || m_objects.size() >= kMaxObjectsPerSession ||
        m_serial >= 0xFFFFu) {
        Log::error("match runner: too many objects in the session");
        return nullptr;
    }
    Object* o = build(templateName);
    if (!o) return nullptr;
    NetworkObject* no = o->getComponent<NetworkObject>();
    std::span<int32_t> all(no->m_words);
    // Defaults are written first, so onBeforeSpawned can override them; the words are copied into
    // the Spawn message after it has run.
    for (NetworkBehaviour* b : no->m_behaviours) b->defaultWords(all.subspan(b->m_wordOffset, b->wordCount()));
    no->m_id = makeObjectId(m_local, ++m_serial);
    no->m_stateAuthority = m_local;
    no->m_inputAuthority = inputAuthority;
    o->transform()->setPositionAndRotation(position, rotation);
    if (onBeforeSpawned) onBeforeSpawned(no);
    // Refused when the template name or the word count is over its cap. The object was not
    // registered yet, so destroying it is enough; its serial stays used.
    if (!sendMessage(Spawn{no->m_id, templateName, inputAuthority, no->m_words})) {
        Object::destroyImmediate(o);
        return nullptr;
    }
    m_objects[no->m_id] = no;
    finishSpawn(no);
    return no;
}

void MatchRunner::setPlayerObject(PlayerRef player, NetworkObject* object) {
    if (!isRunning() || !object || player != m_local || !object->hasStateAuthority()) {
        Log::warning("match runner: only the local player's own object can be its player object");
        return;
    }
    // Recorded at once, so getPlayerObject() answers before the server does.
    m_playerObjects[player] = object->id();
    sendMessage(SetPlayerObject{object->id()});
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
    // Leaves out entries whose object was destroyed or is not spawned.
    for (const auto& [id, ref] : m_objects)
        if (NetworkObject* no = ref.get(); no && no->isSpawned()) out.push_back(no);
    return out;
}

void MatchRunner::sendWords(const NetworkObject& object, size_t offset, size_t count) {
    if (!isRunning()) return;
    // Offset is tested first so the subtraction cannot go below zero, and a huge count cannot wrap
    // as it could in a sum.
    if (offset > object.m_words.size() || count > object.m_words.size() - offset) {
        Log::error("match runner: words past the end of object " + std::to_string(object.m_id) + "; not sent");
        return;
    }
    const auto from = object.m_words.begin() + static_cast<std::ptrdiff_t>(offset);
    // Sends the values the object holds now, so they must be changed before this call. An object
    // that came through spawn() or mirror() has at most kMaxObjectWords words, so its offset fits
    // 16 bits.
    sendMessage(WriteWords{object.m_id, static_cast<uint16_t>(offset),
                           std::vector<int32_t>(from, from + static_cast<std::ptrdiff_t>(count))});
}

void MatchRunner::sendRpc(const NetworkObject& object, int behaviour, int index, std::optional<int32_t> arg) {
    if (!isRunning()) return;
    // Without this check the casts would cut the number: 256 would become 0 and call another
    // behaviour.
    if (behaviour < 0 || behaviour > 0xFF || index < 0 || index > 0xFF) {
        Log::error("match runner: a remote call's behaviour or index does not fit a byte; not sent");
        return;
    }
    sendMessage(Rpc{object.m_id, static_cast<uint8_t>(behaviour), static_cast<uint8_t>(index), arg});
}

void MatchRunner::sendRequestStateAuthority(const NetworkObject& object) {
    // Changes nothing locally; the new authority takes effect when on(AuthorityChanged) receives
    // it.
    if (isRunning()) sendMessage(RequestStateAuthority{object.m_id});
}

void MatchRunner::sendInputAuthority(const NetworkObject& object, PlayerRef player) {
    // Here too the local object keeps its input authority until AuthorityChanged arrives. Player 0
    // means nobody.
    if (isRunning()) sendMessage(SetInputAuthority{object.m_id, player});
}

}  // namespace Engine
