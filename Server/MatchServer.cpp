#include "Server/MatchServer.h"

#include <asio.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <set>
#include <thread>
#include <variant>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Net/MatchProtocol.h"

namespace TidecrestServer {

using namespace Engine::MatchProtocol;
using Clock = std::chrono::steady_clock;

namespace {

using Engine::ShutdownReason;

constexpr size_t kMaxQueuedBytes = 4 * 1024 * 1024;
constexpr size_t kMaxFramesPerWrite = 64;  // as many as one gathering write takes (the system allows 1024)
// How long a kicked client has to take its notice before the line is cut anyway.
constexpr std::chrono::seconds kKickGrace{5};

struct Session;

struct Connection : std::enable_shared_from_this<Connection> {
    explicit Connection(asio::ip::tcp::socket s) : socket(std::move(s)) {}
    asio::ip::tcp::socket socket;
    FrameAssembler assembler{kMaxClientFrame};
    std::array<uint8_t, 4096> readBuffer{};
    std::deque<std::vector<uint8_t>> queue;
    std::vector<asio::const_buffer> gather;  // the frames of the write under way
    size_t queuedBytes = 0;
    bool writing = false;
    bool closed = false;
    // Kicked: the notice is the last frame queued; what the client still sends is read and dropped until it
    // hangs up or the grace ends.
    bool kicked = false;
    Clock::time_point kickDeadline{};
    bool hello = false;
    bool inLobby = false;
    std::string appVersion;
    Session* session = nullptr;
    int32_t player = 0;
    Clock::time_point lastHeard = Clock::now();
    // When the unfinished frame in the assembler began to arrive (meaningful while it holds one).
    Clock::time_point frameStarted{};
    std::string address;
};

struct Session {
    std::string appVersion;
    std::string name;
    std::vector<Property> properties;
    int maxPlayers = 2;
    int32_t nextPlayer = 1;
    int32_t master = 0;
    std::vector<std::pair<int32_t, Connection*>> players;  // in join order
    std::map<uint32_t, ObjectRecord> objects;
    std::map<int32_t, uint32_t> playerObjects;
    Clock::time_point created = Clock::now();

    // The objects this player spawned (their ids carry it), still in the session.
    size_t objectsOf(int32_t p) const {
        size_t n = 0;
        for (const auto& [id, o] : objects)
            if (objectIdPlayer(id) == p) ++n;
        return n;
    }
    // Objects whose spawner has left: they stay for whoever takes them over, charged to no one present.
    size_t leftBehind() const {
        size_t n = 0;
        for (const auto& [id, o] : objects)
            if (!hasPlayer(objectIdPlayer(id))) ++n;
        return n;
    }
    // Player objects are kept for players who left (one may come back for its own), but no more than a join
    // answer carries: past that, a departed player's entry goes, first one whose object a present player
    // has since made its own.
    void trimPlayerObjects() {
        while (playerObjects.size() > static_cast<size_t>(kMaxPlayers)) {
            auto victim = playerObjects.end();
            for (auto it = playerObjects.begin(); it != playerObjects.end(); ++it) {
                if (hasPlayer(it->first)) continue;
                bool takenOver = false;
                for (const auto& [p, id] : playerObjects)
                    if (p != it->first && id == it->second && hasPlayer(p)) takenOver = true;
                if (takenOver || victim == playerObjects.end()) victim = it;
                if (takenOver) break;
            }
            if (victim == playerObjects.end()) return;  // present players only; never more than the seats
            playerObjects.erase(victim);
        }
    }
    // Whether one more player still leaves every player its whole share of objects within the session's
    // bound (what a joiner is sent must fit one frame).
    bool roomForAnotherPlayer() const {
        return leftBehind() + objectQuota(maxPlayers) * (players.size() + 1) <= kMaxObjectsPerSession;
    }

    bool hasPlayer(int32_t p) const {
        for (const auto& [id, c] : players)
            if (id == p) return true;
        return false;
    }
    // The next id from nextPlayer on that nothing in the session names, or 0 when all are taken. An id is in
    // use while a player holds it or anything of the session still names it: objects it spawned (their ids
    // carry it), objects it has authority over, its player object kept for its return. Ids are 16-bit inside
    // object ids, so they run 1..0x7FFF and wrap.
    int32_t takeFreeId() {
        std::vector<bool> used(kMaxPlayerId + 1, false);
        auto mark = [&](int32_t p) {
            if (p > 0 && p <= kMaxPlayerId) used[static_cast<size_t>(p)] = true;
        };
        for (const auto& [p, c] : players) mark(p);
        for (const auto& [p, o] : playerObjects) mark(p);
        for (const auto& [id, o] : objects) {
            mark(objectIdPlayer(id));
            mark(o.stateAuthority);
            mark(o.inputAuthority);
        }
        for (int32_t tried = 0; tried < kMaxPlayerId; ++tried) {
            const int32_t id = nextPlayer;
            nextPlayer = nextPlayer >= kMaxPlayerId ? 1 : nextPlayer + 1;
            if (!used[static_cast<size_t>(id)]) return id;
        }
        return 0;
    }
    static constexpr int32_t kMaxPlayerId = 0x7FFF;
};

}  // namespace

struct MatchServer::Impl {
    Options options;
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor{io};
    asio::steady_timer sweep{io};
    std::thread thread;
    uint16_t boundPort = 0;
    std::set<std::shared_ptr<Connection>> connections;
    std::map<std::pair<std::string, std::string>, std::unique_ptr<Session>> sessions;
    std::map<std::string, size_t> perAddress;
    size_t drops = 0;
    size_t refused = 0;
    // Accept errors in a row; each waits longer before the next accept (descriptors running out, say).
    int acceptFailures = 0;
    size_t acceptErrorCount = 0;
    asio::steady_timer acceptRetry{io};

    void bind() {
        asio::ip::tcp::endpoint ep(asio::ip::make_address(options.bind), options.port);
        acceptor.open(ep.protocol());
        acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
        acceptor.bind(ep);
        acceptor.listen();
        boundPort = acceptor.local_endpoint().port();
        accept();
        scheduleSweep();
    }

    void accept() {
        acceptor.async_accept([this](std::error_code ec, asio::ip::tcp::socket s) {
            if (ec == asio::error::operation_aborted && !acceptor.is_open()) return;  // stopping
            if (ec == asio::error::connection_aborted) {  // the caller hung up first
                accept();
                return;
            }
            if (ec) {
                // Out of descriptors or memory: accepting again at once would only spin. Wait, longer each
                // time, so what is open can close.
                ++acceptFailures;
                ++acceptErrorCount;
                if (acceptFailures == 1 || acceptFailures % 64 == 0)
                    Engine::Log::warning("match server: cannot accept a connection: " + ec.message());
                const int shift = std::min(acceptFailures - 1, 5);
                acceptRetry.expires_after(std::chrono::milliseconds(20 << shift));  // up to 640 ms
                acceptRetry.async_wait([this](std::error_code e) {
                    if (!e) accept();
                });
                return;
            }
            acceptFailures = 0;
            admit(std::move(s));
            accept();
        });
    }

    // A new line, or refused when the server is at its cap or its address at its share; the newest goes.
    void admit(asio::ip::tcp::socket s) {
        std::error_code ec;
        const auto remote = s.remote_endpoint(ec);
        if (ec) return;  // gone already
        std::string address = remote.address().to_string();
        const size_t fromThere = perAddress.count(address) ? perAddress[address] : 0;
        if (connections.size() >= options.maxConnections || fromThere >= options.maxPerAddress) {
            ++refused;
            if (refused == 1 || refused % 256 == 0)
                Engine::Log::warning("match server: refusing a connection from " + address + " (" +
                                     std::to_string(connections.size()) + " open, " +
                                     std::to_string(fromThere) + " from there; " + std::to_string(refused) +
                                     " refused so far)");
            std::error_code ignored;
            s.close(ignored);
            return;
        }
        s.set_option(asio::ip::tcp::no_delay(true), ec);
        auto c = std::make_shared<Connection>(std::move(s));
        c->address = std::move(address);
        ++perAddress[c->address];
        connections.insert(c);
        read(c);
    }

    void scheduleSweep() {
        sweep.expires_after(std::chrono::milliseconds(250));
        sweep.async_wait([this](std::error_code ec) {
            if (ec) return;
            const auto now = Clock::now();
            std::vector<std::shared_ptr<Connection>> silent;
            std::vector<std::shared_ptr<Connection>> overdue;
            std::vector<std::shared_ptr<Connection>> slow;
            const auto seconds = [&](Clock::time_point since) {
                return std::chrono::duration<double>(now - since).count();
            };
            for (const auto& c : connections) {
                if (c->kicked) {
                    if (now >= c->kickDeadline) overdue.push_back(c);
                } else if (c->assembler.partial() && seconds(c->frameStarted) >= options.frameDeadline) {
                    slow.push_back(c);
                } else if (seconds(c->lastHeard) >= options.silenceTimeout) {
                    silent.push_back(c);
                }
            }
            for (const auto& c : silent) {
                Engine::Log::info("match server: dropping a silent client");
                close(c);
            }
            for (const auto& c : slow) {
                Engine::Log::info("match server: dropping a client whose frame did not arrive in time");
                close(c);
            }
            for (const auto& c : overdue) close(c);
            scheduleSweep();
        });
    }

    void read(const std::shared_ptr<Connection>& c) {
        c->socket.async_read_some(asio::buffer(c->readBuffer), [this, c](std::error_code ec, size_t n) {
            if (c->closed) return;
            if (ec) {
                close(c);
                return;
            }
            if (!c->kicked) {
                const auto now = Clock::now();
                // Only whole frames count as hearing from the client; a frame's bytes have a deadline.
                if (!c->assembler.partial()) c->frameStarted = now;
                try {
                    c->assembler.append(c->readBuffer.data(), n);
                    std::vector<uint8_t> body;
                    while (!c->closed && !c->kicked && c->assembler.next(body)) {
                        c->lastHeard = now;
                        c->frameStarted = now;  // the next frame starts where this one ended
                        handle(c, body);
                    }
                } catch (const MatchProtocolError& e) {
                    violate(c, e.what());
                }
            }
            if (!c->closed) read(c);
        });
    }

    template <class M>
    void send(Connection* c, const M& message) {
        send(c, encode(message));
    }
    void send(Connection* c, const std::vector<uint8_t>& frame) {
        if (c->closed || c->kicked) return;
        if (c->queuedBytes + frame.size() > kMaxQueuedBytes) {
            Engine::Log::warning("match server: dropping a client that does not read");
            // Closed from the loop, never inside another session walk.
            asio::post(io, [this, keep = c->shared_from_this()] { close(keep); });
            return;
        }
        c->queue.push_back(frame);
        c->queuedBytes += frame.size();
        if (!c->writing) write(c->shared_from_this());
    }

    void write(const std::shared_ptr<Connection>& c) {
        if (c->queue.empty() || c->closed) {
            c->writing = false;
            // The notice is out: end our side so the client reads it and then the end of the line.
            if (c->kicked && !c->closed) {
                std::error_code ignored;
                c->socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
            }
            return;
        }
        c->writing = true;
        // Everything queued goes out in one write (a busy session queues many small frames between writes).
        const size_t count = std::min<size_t>(c->queue.size(), kMaxFramesPerWrite);
        c->gather.clear();
        for (size_t i = 0; i < count; ++i) c->gather.push_back(asio::buffer(c->queue[i]));
        asio::async_write(c->socket, c->gather, [this, c, count](std::error_code ec, size_t) {
            if (c->closed) return;
            for (size_t i = 0; i < count; ++i) {
                c->queuedBytes -= c->queue.front().size();
                c->queue.pop_front();
            }
            if (ec) {
                close(c);
                return;
            }
            write(c);
        });
    }

    void violate(const std::shared_ptr<Connection>& c, const std::string& why) {
        ++drops;
        Engine::Log::warning("match server: dropping a client that broke the protocol: " + why);
        kick(c, ShutdownReason::DisconnectedByPluginLogic);
    }

    // The client leaves its session at once; the notice goes out on the write queue behind what is already
    // queued, so it arrives whole (the io thread never waits on a client, and a notice written at once on the
    // non-blocking socket could be cut short, or not go out at all behind a backlog); the line closes once it
    // is sent.
    void kick(const std::shared_ptr<Connection>& c, ShutdownReason reason) {
        if (c->closed || c->kicked) return;
        leaveSession(c.get());
        c->inLobby = false;
        c->kicked = true;
        c->kickDeadline = Clock::now() + kKickGrace;
        // Past the queue's cap too: it is small and the last frame this client gets.
        auto frame = encode(Kicked{reason});
        c->queuedBytes += frame.size();
        c->queue.push_back(std::move(frame));
        if (!c->writing) write(c);
    }

    void close(const std::shared_ptr<Connection>& c) {
        if (c->closed) return;
        leaveSession(c.get());
        c->closed = true;
        std::error_code ignored;
        c->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        c->socket.close(ignored);
        c->queue.clear();
        if (connections.erase(c) > 0) {
            auto it = perAddress.find(c->address);
            if (it != perAddress.end() && --it->second == 0) perAddress.erase(it);
        }
    }

    static void check(bool ok, const char* why) {
        if (!ok) throw MatchProtocolError(why);
    }

    void handle(const std::shared_ptr<Connection>& c, const std::vector<uint8_t>& body) {
        ClientMessage message = readClientMessage(body);
        if (!std::holds_alternative<Hello>(message)) check(c->hello, "no hello yet");
        std::visit([&](auto& m) { on(c, m); }, message);
    }

    void on(const std::shared_ptr<Connection>& c, Hello& m) {
        check(!c->hello, "second hello");
        c->appVersion = std::move(m.appVersion);
        c->hello = true;
        send(c.get(), Welcome{});
    }
    void on(const std::shared_ptr<Connection>& c, Heartbeat&) { send(c.get(), HeartbeatAck{}); }
    void on(const std::shared_ptr<Connection>& c, JoinLobby&) {
        c->inLobby = true;
        sendList(c.get());
    }
    void on(const std::shared_ptr<Connection>& c, CreateSession& m) {
        check(!c->session, "already in a session");
        if (m.name.empty() || m.maxPlayers < 1 || m.maxPlayers > kMaxPlayers) {
            send(c.get(), SessionFailed{ShutdownReason::InvalidArguments});
            return;
        }
        auto key = std::make_pair(c->appVersion, m.name);
        if (sessions.count(key)) {
            send(c.get(), SessionFailed{ShutdownReason::GameIdAlreadyExists});
            return;
        }
        auto s = std::make_unique<Session>();
        s->appVersion = c->appVersion;
        s->name = std::move(m.name);
        s->properties = std::move(m.properties);
        s->maxPlayers = m.maxPlayers;
        Session* raw = s.get();
        sessions.emplace(key, std::move(s));
        if (!enter(c.get(), raw)) sessions.erase(key);
    }
    void on(const std::shared_ptr<Connection>& c, JoinSession& m) {
        check(!c->session, "already in a session");
        auto it = sessions.find({c->appVersion, m.name});
        if (it == sessions.end()) {
            send(c.get(), SessionFailed{ShutdownReason::GameNotFound});
            return;
        }
        // Full when every seat is taken, or when what departed players left behind leaves a joiner no share.
        if (static_cast<int>(it->second->players.size()) >= it->second->maxPlayers ||
            !it->second->roomForAnotherPlayer()) {
            send(c.get(), SessionFailed{ShutdownReason::GameIsFull});
            return;
        }
        if (!enter(c.get(), it->second.get())) send(c.get(), SessionFailed{ShutdownReason::GameIsFull});
    }
    void on(const std::shared_ptr<Connection>& c, LeaveSession&) {
        check(c->session != nullptr, "not in a session");
        leaveSession(c.get());
    }
    void on(const std::shared_ptr<Connection>& c, Spawn& m) {
        Session* s = c->session;
        check(s != nullptr, "spawn outside a session");
        check(objectIdPlayer(m.id) == c->player, "object id of another player");
        check(!s->objects.count(m.id), "object id in use");
        // Each player spends its own share; what others spawned, present or gone, never takes from it.
        check(s->objectsOf(c->player) < objectQuota(s->maxPlayers), "too many objects of this player");
        check(s->objects.size() < kMaxObjectsPerSession, "too many objects");
        check(m.inputAuthority == 0 || s->hasPlayer(m.inputAuthority), "input authority not in the session");
        ObjectRecord o{m.id, std::move(m.templateName), c->player, m.inputAuthority, std::move(m.words)};
        const ObjectSpawned spawned{o};
        s->objects.emplace(o.id, std::move(o));
        toOthers(s, c.get(), encode(spawned));
    }
    void on(const std::shared_ptr<Connection>& c, WriteWords& m) {
        ObjectRecord& o = ownedObject(c.get(), m.id);
        check(m.offset + m.words.size() <= o.words.size(), "write past the object's words");
        std::copy(m.words.begin(), m.words.end(), o.words.begin() + static_cast<std::ptrdiff_t>(m.offset));
        toOthers(c->session, c.get(), encode(ObjectWords{m.id, m.offset, std::move(m.words)}));
    }
    void on(const std::shared_ptr<Connection>& c, Rpc& m) {
        ownedObject(c.get(), m.id);
        toOthers(c->session, c.get(), encode(RpcCall{m.id, m.behaviour, m.index, m.arg}));
    }
    void on(const std::shared_ptr<Connection>& c, RequestStateAuthority& m) {
        Session* s = c->session;
        check(s != nullptr, "request outside a session");
        auto it = s->objects.find(m.id);
        check(it != s->objects.end(), "unknown object");
        ObjectRecord& o = it->second;
        // Shared mode: an object whose authority has left (or nobody holds) goes to whoever asks.
        if (o.stateAuthority == c->player) return;
        if (o.stateAuthority != 0 && s->hasPlayer(o.stateAuthority)) return;
        o.stateAuthority = c->player;
        toAll(s, encode(AuthorityChanged{m.id, o.stateAuthority, o.inputAuthority}));
    }
    void on(const std::shared_ptr<Connection>& c, SetInputAuthority& m) {
        ObjectRecord& o = ownedObject(c.get(), m.id);
        check(m.player == 0 || c->session->hasPlayer(m.player), "input authority not in the session");
        o.inputAuthority = m.player;
        toAll(c->session, encode(AuthorityChanged{m.id, o.stateAuthority, o.inputAuthority}));
    }
    void on(const std::shared_ptr<Connection>& c, SetPlayerObject& m) {
        ObjectRecord& o = ownedObject(c.get(), m.id);
        c->session->playerObjects[c->player] = o.id;
        c->session->trimPlayerObjects();
        toAll(c->session, encode(PlayerObjectSet{c->player, m.id}));
    }

    ObjectRecord& ownedObject(Connection* c, uint32_t id) {
        check(c->session != nullptr, "object message outside a session");
        auto it = c->session->objects.find(id);
        check(it != c->session->objects.end(), "unknown object");
        check(it->second.stateAuthority == c->player, "not the object's state authority");
        return it->second;
    }

    void toOthers(Session* s, Connection* except, const std::vector<uint8_t>& frame) {
        auto players = s->players;
        for (const auto& [id, pc] : players)
            if (pc != except) send(pc, frame);
    }
    void toAll(Session* s, const std::vector<uint8_t>& frame) {
        auto players = s->players;  // send may close a connection and change the list
        for (const auto& [id, pc] : players) send(pc, frame);
    }

    // False, with nothing changed, when the session has no id left to give.
    bool enter(Connection* c, Session* s) {
        const int32_t player = s->takeFreeId();
        if (player == 0) return false;
        toOthers(s, nullptr, encode(PlayerJoined{player}));
        s->players.emplace_back(player, c);
        if (s->master == 0 || !s->hasPlayer(s->master)) s->master = player;
        c->session = s;
        c->player = player;
        c->inLobby = false;
        SessionJoined joined;
        joined.local = player;
        joined.master = s->master;
        joined.name = s->name;
        joined.properties = s->properties;
        joined.maxPlayers = static_cast<uint8_t>(s->maxPlayers);
        const auto age = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - s->created).count();
        joined.ageMs = static_cast<uint32_t>(std::clamp<int64_t>(age, 0, UINT32_MAX));
        for (const auto& [id, pc] : s->players) joined.players.push_back(id);
        for (const auto& [id, o] : s->objects) joined.objects.push_back(o);
        joined.playerObjects = s->playerObjects;
        send(c, joined);
        listChanged(s->appVersion);
        return true;
    }

    void leaveSession(Connection* c) {
        Session* s = c->session;
        if (!s) return;
        c->session = nullptr;
        const int32_t player = c->player;
        c->player = 0;
        std::erase_if(s->players, [&](const auto& p) { return p.second == c; });
        if (s->players.empty()) {
            const std::string version = s->appVersion;
            sessions.erase({s->appVersion, s->name});
            listChanged(version);
            return;
        }
        toAll(s, encode(PlayerLeft{player}));
        if (s->master == player) {
            s->master = s->players.front().first;
            toAll(s, encode(MasterChanged{s->master}));
        }
        listChanged(s->appVersion);
    }

    std::vector<uint8_t> listFrame(const std::string& version) {
        SessionList list;
        for (const auto& [key, s] : sessions)
            if (key.first == version && list.sessions.size() < kMaxListedSessions)
                list.sessions.push_back({s->name, s->properties, static_cast<int>(s->players.size()), s->maxPlayers});
        return encode(list);
    }
    void sendList(Connection* c) { send(c, listFrame(c->appVersion)); }
    void listChanged(const std::string& version) {
        std::vector<std::shared_ptr<Connection>> lobby;
        for (const auto& c : connections)
            if (c->inLobby && !c->session && c->appVersion == version) lobby.push_back(c);
        if (lobby.empty()) return;
        const auto frame = listFrame(version);
        for (const auto& c : lobby) send(c.get(), frame);
    }

    template <class F>
    auto onIo(F f) -> decltype(f()) {
        if (!thread.joinable() || std::this_thread::get_id() == thread.get_id()) return f();
        std::packaged_task<decltype(f())()> task(std::move(f));
        auto result = task.get_future();
        asio::post(io, [&task] { task(); });
        return result.get();
    }
};

MatchServer::MatchServer(Options options) : m_impl(std::make_unique<Impl>()) { m_impl->options = std::move(options); }

MatchServer::~MatchServer() { stop(); }

uint16_t MatchServer::start() {
    m_impl->bind();
    m_impl->thread = std::thread([this] { m_impl->io.run(); });
    return m_impl->boundPort;
}

void MatchServer::run() {
    m_impl->bind();
    m_impl->io.run();
}

void MatchServer::stop() {
    asio::post(m_impl->io, [impl = m_impl.get()] {
        std::error_code ignored;
        impl->acceptor.close(ignored);
        impl->sweep.cancel();
        impl->acceptRetry.cancel();
        auto all = impl->connections;
        for (const auto& c : all) impl->close(c);
        impl->io.stop();
    });
    if (m_impl->thread.joinable()) m_impl->thread.join();
}

uint16_t MatchServer::port() const { return m_impl->boundPort; }

size_t MatchServer::connectionCount() {
    return m_impl->onIo([this] { return m_impl->connections.size(); });
}
size_t MatchServer::sessionCount() {
    return m_impl->onIo([this] { return m_impl->sessions.size(); });
}
size_t MatchServer::protocolDrops() {
    return m_impl->onIo([this] { return m_impl->drops; });
}
size_t MatchServer::refusedConnections() {
    return m_impl->onIo([this] { return m_impl->refused; });
}
size_t MatchServer::acceptErrors() {
    return m_impl->onIo([this] { return m_impl->acceptErrorCount; });
}

bool MatchServer::dropPlayer(const std::string& appVersion, const std::string& session, int player) {
    return m_impl->onIo([&, this] {
        auto it = m_impl->sessions.find({appVersion, session});
        if (it == m_impl->sessions.end()) return false;
        for (const auto& [id, c] : it->second->players)
            if (id == player) {
                m_impl->close(c->shared_from_this());
                return true;
            }
        return false;
    });
}

bool MatchServer::kickPlayer(const std::string& appVersion, const std::string& session, int player) {
    return m_impl->onIo([&, this] {
        auto it = m_impl->sessions.find({appVersion, session});
        if (it == m_impl->sessions.end()) return false;
        for (const auto& [id, c] : it->second->players)
            if (id == player) {
                m_impl->kick(c->shared_from_this(), Engine::ShutdownReason::DisconnectedByPluginLogic);
                return true;
            }
        return false;
    });
}

}  // namespace TidecrestServer
