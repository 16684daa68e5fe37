#include "Server/MatchServer.h"

#include <asio.hpp>

#include <chrono>
#include <deque>
#include <future>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Net/MatchProtocol.h"

namespace TidecrestServer {

using namespace Engine::MatchProtocol;
using Clock = std::chrono::steady_clock;

namespace {

// Shutdown reasons the server hands out (the runner's numbering).
constexpr uint8_t kReasonDisconnectedByPluginLogic = 4;
constexpr uint8_t kReasonGameNotFound = 6;
constexpr uint8_t kReasonGameIdAlreadyExists = 9;
constexpr uint8_t kReasonGameIsFull = 10;
constexpr uint8_t kReasonInvalidArguments = 16;
constexpr size_t kMaxQueuedBytes = 4 * 1024 * 1024;

struct Session;

struct Connection : std::enable_shared_from_this<Connection> {
    explicit Connection(asio::ip::tcp::socket s) : socket(std::move(s)) {}
    asio::ip::tcp::socket socket;
    FrameAssembler assembler;
    std::array<uint8_t, 4096> readBuffer{};
    std::deque<std::vector<uint8_t>> queue;
    size_t queuedBytes = 0;
    bool writing = false;
    bool closed = false;
    bool hello = false;
    bool inLobby = false;
    std::string appVersion;
    Session* session = nullptr;
    int32_t player = 0;
    Clock::time_point lastHeard = Clock::now();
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

    bool hasPlayer(int32_t p) const {
        for (const auto& [id, c] : players)
            if (id == p) return true;
        return false;
    }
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
    size_t drops = 0;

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
            if (ec) {
                if (ec != asio::error::operation_aborted) accept();
                return;
            }
            std::error_code ignored;
            s.set_option(asio::ip::tcp::no_delay(true), ignored);
            auto c = std::make_shared<Connection>(std::move(s));
            connections.insert(c);
            read(c);
            accept();
        });
    }

    void scheduleSweep() {
        sweep.expires_after(std::chrono::milliseconds(250));
        sweep.async_wait([this](std::error_code ec) {
            if (ec) return;
            const auto now = Clock::now();
            std::vector<std::shared_ptr<Connection>> silent;
            for (const auto& c : connections)
                if (std::chrono::duration<double>(now - c->lastHeard).count() >= options.silenceTimeout)
                    silent.push_back(c);
            for (const auto& c : silent) {
                Engine::Log::info("match server: dropping a silent client");
                close(c);
            }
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
            c->lastHeard = Clock::now();
            try {
                c->assembler.append(c->readBuffer.data(), n);
                std::vector<uint8_t> body;
                while (!c->closed && c->assembler.next(body)) handle(c, body);
            } catch (const MatchProtocolError& e) {
                violate(c, e.what());
            }
            if (!c->closed) read(c);
        });
    }

    void send(Connection* c, const std::vector<uint8_t>& frame) {
        if (c->closed) return;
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
            return;
        }
        c->writing = true;
        asio::async_write(c->socket, asio::buffer(c->queue.front()), [this, c](std::error_code ec, size_t) {
            if (c->closed) return;
            c->queuedBytes -= c->queue.front().size();
            c->queue.pop_front();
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
        // The notice goes out before the socket closes, unless the client's buffer is full: the io thread
        // never waits on a client.
        auto frame = Writer(eMsg::Kicked).u8(kReasonDisconnectedByPluginLogic).finish();
        std::error_code ignored;
        c->socket.non_blocking(true, ignored);
        if (!c->writing) asio::write(c->socket, asio::buffer(frame), ignored);
        close(c);
    }

    void close(const std::shared_ptr<Connection>& c) {
        if (c->closed) return;
        leaveSession(c.get());
        c->closed = true;
        std::error_code ignored;
        c->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        c->socket.close(ignored);
        c->queue.clear();
        connections.erase(c);
    }

    static void check(bool ok, const char* why) {
        if (!ok) throw MatchProtocolError(why);
    }

    void handle(const std::shared_ptr<Connection>& c, const std::vector<uint8_t>& body) {
        const Frame f = splitFrame(body);
        check(isClientMessage(f.type), "not a client message");
        Reader r(f.payload);
        const auto type = static_cast<eMsg>(f.type);
        if (type != eMsg::Hello) check(c->hello, "no hello yet");
        switch (type) {
        case eMsg::Hello: {
            check(!c->hello, "second hello");
            c->appVersion = r.text();
            r.end();
            c->hello = true;
            send(c.get(), Writer(eMsg::Welcome).finish());
            break;
        }
        case eMsg::Heartbeat:
            r.end();
            send(c.get(), Writer(eMsg::HeartbeatAck).finish());
            break;
        case eMsg::JoinLobby:
            r.end();
            c->inLobby = true;
            sendList(c.get());
            break;
        case eMsg::CreateSession: {
            std::string name = r.text();
            auto props = r.properties();
            const int maxPlayers = r.u8();
            r.end();
            check(!c->session, "already in a session");
            if (name.empty() || maxPlayers < 1 || maxPlayers > kMaxPlayers) {
                send(c.get(), Writer(eMsg::SessionFailed).u8(kReasonInvalidArguments).finish());
                break;
            }
            auto key = std::make_pair(c->appVersion, name);
            if (sessions.count(key)) {
                send(c.get(), Writer(eMsg::SessionFailed).u8(kReasonGameIdAlreadyExists).finish());
                break;
            }
            auto s = std::make_unique<Session>();
            s->appVersion = c->appVersion;
            s->name = name;
            s->properties = std::move(props);
            s->maxPlayers = maxPlayers;
            Session* raw = s.get();
            sessions.emplace(key, std::move(s));
            enter(c.get(), raw);
            break;
        }
        case eMsg::JoinSession: {
            std::string name = r.text();
            r.end();
            check(!c->session, "already in a session");
            auto it = sessions.find({c->appVersion, name});
            if (it == sessions.end()) {
                send(c.get(), Writer(eMsg::SessionFailed).u8(kReasonGameNotFound).finish());
                break;
            }
            if (static_cast<int>(it->second->players.size()) >= it->second->maxPlayers) {
                send(c.get(), Writer(eMsg::SessionFailed).u8(kReasonGameIsFull).finish());
                break;
            }
            enter(c.get(), it->second.get());
            break;
        }
        case eMsg::LeaveSession:
            r.end();
            check(c->session != nullptr, "not in a session");
            leaveSession(c.get());
            break;
        case eMsg::Spawn: {
            ObjectRecord o;
            o.id = r.u32();
            o.templateName = r.text();
            o.inputAuthority = r.i32();
            o.words = r.words();
            r.end();
            Session* s = c->session;
            check(s != nullptr, "spawn outside a session");
            check(objectIdPlayer(o.id) == c->player, "object id of another player");
            check(!s->objects.count(o.id), "object id in use");
            check(s->objects.size() < kMaxObjectsPerSession, "too many objects");
            check(!o.templateName.empty(), "spawn without a template");
            check(o.inputAuthority == 0 || s->hasPlayer(o.inputAuthority), "input authority not in the session");
            o.stateAuthority = c->player;
            auto frame = Writer(eMsg::ObjectSpawned).object(o).finish();
            s->objects.emplace(o.id, std::move(o));
            toOthers(s, c.get(), frame);
            break;
        }
        case eMsg::WriteWords: {
            const uint32_t id = r.u32();
            const size_t offset = r.u16();
            auto words = r.words();
            r.end();
            ObjectRecord& o = ownedObject(c.get(), id);
            check(offset + words.size() <= o.words.size(), "write past the object's words");
            std::copy(words.begin(), words.end(), o.words.begin() + static_cast<std::ptrdiff_t>(offset));
            toOthers(c->session, c.get(),
                     Writer(eMsg::ObjectWords).u32(id).u16(static_cast<uint16_t>(offset)).words(words).finish());
            break;
        }
        case eMsg::Rpc: {
            const uint32_t id = r.u32();
            const uint8_t behaviour = r.u8();
            const uint8_t index = r.u8();
            const uint8_t hasArg = r.u8();
            const int32_t arg = r.i32();
            r.end();
            check(hasArg <= 1, "bad remote call flag");
            ownedObject(c.get(), id);
            toOthers(c->session, c.get(),
                     Writer(eMsg::RpcCall).u32(id).u8(behaviour).u8(index).u8(hasArg).i32(arg).finish());
            break;
        }
        case eMsg::RequestStateAuthority: {
            const uint32_t id = r.u32();
            r.end();
            Session* s = c->session;
            check(s != nullptr, "request outside a session");
            auto it = s->objects.find(id);
            check(it != s->objects.end(), "unknown object");
            ObjectRecord& o = it->second;
            // Shared mode: an object whose authority has left (or nobody holds) goes to whoever asks.
            if (o.stateAuthority == c->player) break;
            if (o.stateAuthority != 0 && s->hasPlayer(o.stateAuthority)) break;
            o.stateAuthority = c->player;
            toAll(s, Writer(eMsg::AuthorityChanged).u32(id).i32(o.stateAuthority).i32(o.inputAuthority).finish());
            break;
        }
        case eMsg::SetInputAuthority: {
            const uint32_t id = r.u32();
            const int32_t player = r.i32();
            r.end();
            ObjectRecord& o = ownedObject(c.get(), id);
            check(player == 0 || c->session->hasPlayer(player), "input authority not in the session");
            o.inputAuthority = player;
            toAll(c->session,
                  Writer(eMsg::AuthorityChanged).u32(id).i32(o.stateAuthority).i32(o.inputAuthority).finish());
            break;
        }
        case eMsg::SetPlayerObject: {
            const uint32_t id = r.u32();
            r.end();
            ObjectRecord& o = ownedObject(c.get(), id);
            c->session->playerObjects[c->player] = o.id;
            toAll(c->session, Writer(eMsg::PlayerObjectSet).i32(c->player).u32(id).finish());
            break;
        }
        default:
            check(false, "unknown message");
        }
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

    void enter(Connection* c, Session* s) {
        const int32_t player = s->nextPlayer++;
        if (s->nextPlayer > 0x7FFF) s->nextPlayer = 1;  // ids are 16-bit inside object ids
        toOthers(s, nullptr, Writer(eMsg::PlayerJoined).i32(player).finish());
        s->players.emplace_back(player, c);
        if (s->master == 0 || !s->hasPlayer(s->master)) s->master = player;
        c->session = s;
        c->player = player;
        c->inLobby = false;
        Writer w(eMsg::SessionJoined);
        const auto age = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - s->created).count();
        w.i32(player).i32(s->master).text(s->name).properties(s->properties).u8(static_cast<uint8_t>(s->maxPlayers));
        w.u32(static_cast<uint32_t>(age));
        w.u8(static_cast<uint8_t>(s->players.size()));
        for (const auto& [id, pc] : s->players) w.i32(id);
        w.u16(static_cast<uint16_t>(s->objects.size()));
        for (const auto& [id, o] : s->objects) w.object(o);
        w.u16(static_cast<uint16_t>(s->playerObjects.size()));
        for (const auto& [p, id] : s->playerObjects) w.i32(p).u32(id);
        send(c, w.finish());
        listChanged(s->appVersion);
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
        toAll(s, Writer(eMsg::PlayerLeft).i32(player).finish());
        if (s->master == player) {
            s->master = s->players.front().first;
            toAll(s, Writer(eMsg::MasterChanged).i32(s->master).finish());
        }
        listChanged(s->appVersion);
    }

    std::vector<uint8_t> listFrame(const std::string& version) {
        Writer w(eMsg::SessionList);
        std::vector<const Session*> listed;
        for (const auto& [key, s] : sessions)
            if (key.first == version && listed.size() < kMaxListedSessions) listed.push_back(s.get());
        w.u16(static_cast<uint16_t>(listed.size()));
        for (const Session* s : listed)
            w.text(s->name).properties(s->properties).u8(static_cast<uint8_t>(s->players.size()))
                .u8(static_cast<uint8_t>(s->maxPlayers));
        return w.finish();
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

}  // namespace TidecrestServer
