#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Net/MatchClient.h"
#include "Engine/Net/MatchProtocol.h"
#include "Server/MatchServer.h"

using namespace Engine::MatchProtocol;

namespace {

// A bare protocol client on a blocking socket; every wait is bounded.
class RawClient {
public:
    // receiveBuffer: a small kernel buffer for this end (0 leaves the default), set before the connection.
    // source: the loopback address this end speaks from (127.0.0.1 when none).
    explicit RawClient(uint16_t port, int receiveBuffer = 0, const char* source = nullptr) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0) ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        if (source) {
            sockaddr_in from{};
            from.sin_family = AF_INET;
            ::inet_pton(AF_INET, source, &from.sin_addr);
            ::bind(m_fd, reinterpret_cast<sockaddr*>(&from), sizeof from);
        }
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        int one = 1;
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        // A server that stops reading fails the send after a while instead of blocking the test for ever.
        timeval limit{5, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    }
    ~RawClient() {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool connected() const { return m_connected; }

    void sendBytes(const std::vector<uint8_t>& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(m_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    }
    void send(Writer& w) { sendBytes(w.finish()); }
    template <class M>
    void send(const M& message) {
        sendBytes(encode(message));
    }

    // The next frame's type, or -1 when the server closed the line (or nothing came within the bound).
    int nextType(std::vector<uint8_t>* body = nullptr) {
        std::vector<uint8_t> b;
        while (true) {
            try {
                if (m_assembler.next(b)) break;
            } catch (const MatchProtocolError&) {
                return -1;
            }
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0) return -1;
            uint8_t buf[4096];
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0) return -1;
            m_assembler.append(buf, static_cast<size_t>(n));
        }
        if (body) *body = b;
        return b.size() >= 2 ? b[1] : -1;
    }
    // Reads until a frame of this type; false when the line closes first.
    bool expect(eMsg type, std::vector<uint8_t>* body = nullptr) {
        for (int i = 0; i < 64; ++i) {
            const int t = nextType(body);
            if (t < 0) return false;
            if (t == static_cast<int>(type)) return true;
        }
        return false;
    }
    // True when the server dropped us: a Kicked notice or the line closing, nothing else answered.
    bool dropped() {
        for (int i = 0; i < 64; ++i) {
            const int t = nextType();
            if (t < 0) return true;
            if (t == static_cast<int>(eMsg::Kicked)) return nextType() < 0;
        }
        return false;
    }
    // Reads and drops whatever has already arrived, without waiting.
    void drainArrived() {
        while (true) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0) break;
            uint8_t buf[65536];
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            m_assembler.append(buf, static_cast<size_t>(n));
        }
        std::vector<uint8_t> b;
        try {
            while (m_assembler.next(b)) {
            }
        } catch (const MatchProtocolError&) {
        }
    }
    // True when the server ends the line within ms; what arrives meanwhile is kept for nextType.
    bool closesWithin(int ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (true) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            uint8_t buf[4096];
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0) return true;
            m_assembler.append(buf, static_cast<size_t>(n));
        }
    }
    void hello(const std::string& version = "2") {
        send(Hello{version});
        ASSERT_TRUE(expect(eMsg::Welcome));
    }
    bool alive() {
        send(Heartbeat{});
        return expect(eMsg::HeartbeatAck);
    }

private:
    int m_fd = -1;
    bool m_connected = false;
    FrameAssembler m_assembler{kMaxServerFrame};
};

std::vector<uint8_t> raw(std::initializer_list<uint8_t> bytes) { return bytes; }

class MatchServerFuzz : public ::testing::Test {
protected:
    void SetUp() override {
        m_server = std::make_unique<TidecrestServer::MatchServer>(TidecrestServer::MatchServer::Options{});
        m_port = m_server->start();
        // An honest session that the hostile frames must leave alone.
        m_host = std::make_unique<RawClient>(m_port);
        m_host->hello();
        m_host->send(CreateSession{"1500", {{"t", -1}, {"m", 3}}, 3});
        ASSERT_TRUE(m_host->expect(eMsg::SessionJoined));
        m_host->send(Spawn{makeObjectId(1, 1), "NetworkGameController", 1, std::vector<int32_t>(12, 0)});
        ASSERT_TRUE(m_host->alive());
    }
    void TearDown() override { m_server->stop(); }

    // countSessions: only where no stray client may still be closing its own session.
    void expectHostUnharmed(bool countSessions = true) {
        EXPECT_TRUE(m_host->alive());
        m_host->send(WriteWords{makeObjectId(1, 1), 0, {7}});
        EXPECT_TRUE(m_host->alive());
        if (countSessions) {
            EXPECT_EQ(m_server->sessionCount(), 1u);
        }
        RawClient fresh(m_port);
        fresh.hello();
        EXPECT_TRUE(fresh.alive());
    }

    std::unique_ptr<TidecrestServer::MatchServer> m_server;
    uint16_t m_port = 0;
    std::unique_ptr<RawClient> m_host;
};

struct HostileCase {
    const char* name;
    bool helloFirst;
    bool joinHostSession;
    std::function<std::vector<uint8_t>()> frame;
};

TEST_F(MatchServerFuzz, HostileFramesDropTheSenderAndLeaveTheOtherSessionAlone) {
    auto frame = [](eMsg type, auto fill) {
        Writer w(type);
        fill(w);
        return w.finish();
    };
    const std::vector<HostileCase> cases = {
        {"zero length", false, false, [] { return raw({0, 0, 0, 0}); }},
        {"length of one", false, false, [] { return raw({1, 0, 0, 0, 1}); }},
        {"oversized length", false, false, [] { return raw({0xFF, 0xFF, 0xFF, 0x7F, 1, 1}); }},
        {"unknown version", false, false, [] { return raw({2, 0, 0, 0, 9, 1}); }},
        {"before hello", false, false, [] { return encode(JoinLobby{}); }},
        {"server message type", true, false, [] { return encode(Welcome{}); }},
        {"unknown type", true, false, [] { return raw({2, 0, 0, 0, kVersion, 200}); }},
        {"text past the end", false, false, [] { return raw({5, 0, 0, 0, kVersion, 1, 50, 'a', 'b'}); }},
        {"text over the cap", false, false,
         [] {
             std::vector<uint8_t> b = {0, 0, 0, 0, kVersion, 1, 100};
             b.insert(b.end(), 100, 'x');
             const uint32_t n = static_cast<uint32_t>(b.size() - 4);
             std::memcpy(b.data(), &n, 4);
             return b;
         }},
        {"trailing bytes", true, false, [&] { return frame(eMsg::Heartbeat, [](Writer& w) { w.u8(1); }); }},
        {"second hello", true, false, [] { return encode(Hello{"2"}); }},
        {"too many properties", true, false,
         [&] {
             return frame(eMsg::CreateSession, [](Writer& w) {
                 w.text("1600").u8(20);
                 for (int i = 0; i < 20; ++i) w.text("k").i32(i);
                 w.u8(2);
             });
         }},
        {"spawn outside a session", true, false,
         [] { return encode(Spawn{makeObjectId(1, 9), "PlayerData", 0, {}}); }},
        {"spawn under another player's id", true, true,
         [] { return encode(Spawn{makeObjectId(1, 9), "PlayerData", 0, {}}); }},
        {"spawn an id in use", true, true,
         [] { return encode(Spawn{makeObjectId(1, 1), "PlayerData", 0, {}}); }},
        {"words too many", true, true,
         [&] {
             return frame(eMsg::Spawn, [](Writer& w) { w.u32(makeObjectId(2, 1)).text("PlayerData").i32(0).u16(60000); });
         }},
        {"write without the state authority", true, true,
         [] { return encode(WriteWords{makeObjectId(1, 1), 0, {6}}); }},
        {"remote call without the state authority", true, true,
         [] { return encode(Rpc{makeObjectId(1, 1), 0, 4, 3}); }},
        {"remote call to an unknown object", true, true,
         [] { return encode(Rpc{0xDEAD, 0, 1, std::nullopt}); }},
        {"input authority to a stranger", true, true,
         [] { return encode(SetInputAuthority{makeObjectId(1, 1), 77}); }},
        {"leave outside a session", true, false, [] { return encode(LeaveSession{}); }},
        {"remote call flag out of range", true, true,
         [&] { return frame(eMsg::Rpc, [](Writer& w) { w.u32(makeObjectId(2, 1)).u8(0).u8(1).u8(2).i32(0); }); }},
        {"negative input authority", true, true,
         [&] { return frame(eMsg::Spawn, [](Writer& w) { w.u32(makeObjectId(2, 1)).text("PlayerData").i32(-4).u16(0); }); }},
    };
    size_t drops = m_server->protocolDrops();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient hostile(m_port);
        ASSERT_TRUE(hostile.connected());
        if (c.helloFirst) hostile.hello();
        if (c.joinHostSession) {
            hostile.send(JoinSession{"1500"});
            ASSERT_TRUE(hostile.expect(eMsg::SessionJoined));
            ASSERT_TRUE(m_host->expect(eMsg::PlayerJoined));
        }
        hostile.sendBytes(c.frame());
        EXPECT_TRUE(hostile.dropped());
        EXPECT_EQ(m_server->protocolDrops(), ++drops);
        if (c.joinHostSession) {
            EXPECT_TRUE(m_host->expect(eMsg::PlayerLeft));
        }
        expectHostUnharmed();
    }
}

TEST_F(MatchServerFuzz, RandomBytesNeverBringTheServerDown) {
    std::mt19937 rng(1234);
    for (int round = 0; round < 200; ++round) {
        RawClient hostile(m_port);
        std::vector<uint8_t> bytes(1 + rng() % 300);
        for (auto& b : bytes) b = static_cast<uint8_t>(rng());
        // Half the rounds carry a plausible header so the payload parsers see the noise too.
        if (round % 2 == 0 && bytes.size() >= 6) {
            const uint32_t n = static_cast<uint32_t>(bytes.size() - 4);
            std::memcpy(bytes.data(), &n, 4);
            bytes[4] = kVersion;
            bytes[5] = static_cast<uint8_t>(1 + rng() % 12);
        }
        hostile.hello();
        hostile.sendBytes(bytes);
    }
    expectHostUnharmed(false);
}

TEST_F(MatchServerFuzz, SessionsAreCreatedOnlyByCreateAndJoinedOnlyByJoin) {
    RawClient other(m_port);
    other.hello();
    std::vector<uint8_t> body;
    other.send(CreateSession{"1500", {}, 2});
    ASSERT_TRUE(other.expect(eMsg::SessionFailed, &body));
    EXPECT_EQ(std::get<SessionFailed>(readServerMessage(body)).reason, Engine::ShutdownReason::GameIdAlreadyExists);
    other.send(JoinSession{"1501"});
    ASSERT_TRUE(other.expect(eMsg::SessionFailed, &body));
    EXPECT_EQ(std::get<SessionFailed>(readServerMessage(body)).reason, Engine::ShutdownReason::GameNotFound);
    // Another application version is another lobby: the same name is free there.
    RawClient older(m_port);
    older.hello("1");
    older.send(CreateSession{"1500", {}, 2});
    EXPECT_TRUE(older.expect(eMsg::SessionJoined));
    EXPECT_EQ(m_server->sessionCount(), 2u);
}

TEST_F(MatchServerFuzz, AFullSessionRefusesTheNextPlayer) {
    std::vector<std::unique_ptr<RawClient>> joined;
    for (int i = 0; i < 2; ++i) {
        joined.push_back(std::make_unique<RawClient>(m_port));
        joined.back()->hello();
        joined.back()->send(JoinSession{"1500"});
        ASSERT_TRUE(joined.back()->expect(eMsg::SessionJoined));
    }
    RawClient late(m_port);
    late.hello();
    late.send(JoinSession{"1500"});
    std::vector<uint8_t> body;
    ASSERT_TRUE(late.expect(eMsg::SessionFailed, &body));
    EXPECT_EQ(std::get<SessionFailed>(readServerMessage(body)).reason, Engine::ShutdownReason::GameIsFull);
}

// Ids are 16-bit and wrap after 0x7FFF joins; a joiner never gets the id of a player still in the session or
// of one whose objects are still there, or it would pass the owner checks on them.
TEST_F(MatchServerFuzz, AJoinerNeverGetsAnIdStillInUse) {
    RawClient stay(m_port);
    stay.hello();
    stay.send(JoinSession{"1500"});
    std::vector<uint8_t> body;
    ASSERT_TRUE(stay.expect(eMsg::SessionJoined, &body));
    const int32_t stayId = std::get<SessionJoined>(readServerMessage(body)).local;
    stay.send(Spawn{makeObjectId(stayId, 1), "NetworkPlayer", 0, std::vector<int32_t>(4, 0)});
    ASSERT_TRUE(stay.alive());
    // A guest that spawned and left: its object stays with the session, and so does its id.
    int32_t goneId = 0;
    {
        RawClient guest(m_port);
        guest.hello();
        guest.send(JoinSession{"1500"});
        ASSERT_TRUE(guest.expect(eMsg::SessionJoined, &body));
        goneId = std::get<SessionJoined>(readServerMessage(body)).local;
        guest.send(Spawn{makeObjectId(goneId, 1), "NetworkBait", 0, std::vector<int32_t>(2, 0)});
        ASSERT_TRUE(guest.alive());
        guest.send(LeaveSession{});
        ASSERT_TRUE(guest.alive());
    }

    RawClient churn(m_port);
    churn.hello();
    constexpr int kJoins = 0x7FFF + 8;
    constexpr int kBatch = 256;
    int seen = 0;
    std::set<int32_t> ids;
    for (int done = 0; done < kJoins; done += kBatch) {
        const int n = std::min(kBatch, kJoins - done);
        std::vector<uint8_t> frames;
        for (int i = 0; i < n; ++i) {
            for (auto b : encode(JoinSession{"1500"})) frames.push_back(b);
            for (auto b : encode(LeaveSession{})) frames.push_back(b);
        }
        churn.sendBytes(frames);
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(churn.expect(eMsg::SessionJoined, &body)) << "join " << done + i;
            const int32_t id = std::get<SessionJoined>(readServerMessage(body)).local;
            ASSERT_GT(id, 0);
            ASSERT_NE(id, 1) << "the host's id, join " << done + i;
            ASSERT_NE(id, stayId) << "join " << done + i;
            ASSERT_NE(id, goneId) << "the departed guest's objects still carry it, join " << done + i;
            ids.insert(id);
            ++seen;
        }
        m_host->drainArrived();
        stay.drainArrived();
    }
    EXPECT_EQ(seen, kJoins);
    EXPECT_EQ(ids.size(), static_cast<size_t>(0x7FFF - 3)) << "every other id is handed out in turn";
    // The others heard every join and leave; past those, both are served as before.
    for (RawClient* other : {m_host.get(), &stay}) {
        other->send(Heartbeat{});
        int frames = 0;
        for (int t = other->nextType(); t != static_cast<int>(eMsg::HeartbeatAck); t = other->nextType()) {
            ASSERT_GE(t, 0) << "dropped after " << frames << " frames";
            ASSERT_LT(++frames, 4 * kJoins);
        }
    }
    expectHostUnharmed();
    EXPECT_TRUE(stay.alive());
}

// A client that does not read has a backlog on the server's write queue when it breaks the protocol: the
// notice goes out whole after the backlog, and only then does the line close.
TEST(MatchServerKick, TheNoticeFollowsTheBacklogWholeBeforeTheLineCloses) {
    TidecrestServer::MatchServer server(TidecrestServer::MatchServer::Options{});
    RawClient client(server.start(), 4096);
    ASSERT_TRUE(client.connected());
    client.hello();
    constexpr size_t kBeats = 60000;  // about 360 KB of answers, far past both ends' socket buffers
    const auto beat = encode(Heartbeat{});
    std::vector<uint8_t> burst;
    burst.reserve(beat.size() * kBeats + 16);
    for (size_t i = 0; i < kBeats; ++i) burst.insert(burst.end(), beat.begin(), beat.end());
    const auto bad = encode(Welcome{});  // a server message from a client
    burst.insert(burst.end(), bad.begin(), bad.end());
    client.sendBytes(burst);
    size_t acks = 0;
    std::vector<uint8_t> body;
    int type = -1;
    while (acks <= kBeats && (type = client.nextType(&body)) == static_cast<int>(eMsg::HeartbeatAck)) ++acks;
    EXPECT_EQ(acks, kBeats);
    ASSERT_EQ(type, static_cast<int>(eMsg::Kicked));
    EXPECT_EQ(std::get<Kicked>(readServerMessage(body)).reason, Engine::ShutdownReason::DisconnectedByPluginLogic);
    EXPECT_EQ(client.nextType(), -1);  // then the end of the line
    EXPECT_EQ(server.protocolDrops(), 1u);
}

TEST(MatchServerSilence, AClientThatSaysNothingIsDropped) {
    TidecrestServer::MatchServer::Options o;
    o.silenceTimeout = 0.3;
    TidecrestServer::MatchServer server(o);
    RawClient quiet(server.start());
    EXPECT_TRUE(quiet.dropped());  // bounded by the read wait, well past the time-out
    EXPECT_EQ(server.connectionCount(), 0u);
}

// The game's own client, pumped until a frame of this type arrives (what came before it is passed over);
// false when the line closes or ten seconds pass.
bool awaitFrame(Engine::MatchClient& client, eMsg type, ServerMessage* out = nullptr) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<uint8_t> body;
    while (std::chrono::steady_clock::now() < until) {
        client.poll();
        while (client.nextFrame(body)) {
            if (body.size() >= 2 && body[1] == static_cast<uint8_t>(type)) {
                if (out) *out = readServerMessage(body);
                return true;
            }
        }
        if (client.state() == Engine::MatchClient::eState::Closed) return false;
        std::this_thread::yield();
    }
    return false;
}

// A text of exactly the cap, distinct by its number.
std::string fullText(char fill, int n) {
    std::string t = std::to_string(n);
    t.insert(t.begin(), kMaxText - t.size(), fill);
    return t;
}
std::vector<Property> fullProperties(int n) {
    std::vector<Property> props;
    for (int k = 0; k < static_cast<int>(kMaxProperties); ++k)
        props.push_back({fullText(static_cast<char>('a' + k), n), k % 2 ? INT32_MIN : INT32_MAX});
    return props;
}
ObjectRecord fullObject(int32_t player, uint32_t serial) {
    ObjectRecord o;
    o.id = makeObjectId(player, serial);
    o.templateName = fullText('T', static_cast<int>(o.id));
    o.stateAuthority = player;
    o.inputAuthority = player;
    o.words.assign(kMaxObjectWords, 0);
    for (size_t i = 0; i < o.words.size(); ++i) o.words[i] = static_cast<int32_t>(o.id ^ (i * 2654435761u));
    return o;
}

// The largest frames the server sends, every field at its cap, all read by the game's client: a lobby of as
// many sessions as a list carries (long past the client's own frame bound) and the join of a session as full
// as a joiner can find it.
TEST(MatchServerFrames, EveryFrameAtItsFieldsLimitsReadsBackInTheGameClient) {
    TidecrestServer::MatchServer::Options o;
    o.maxPerAddress = 1024;
    TidecrestServer::MatchServer server(o);
    const uint16_t port = server.start();

    // One more session than a list carries: the list stops at its cap instead of growing past a frame.
    std::vector<std::unique_ptr<RawClient>> hosts;
    for (int i = 0; i <= static_cast<int>(kMaxListedSessions); ++i) {
        hosts.push_back(std::make_unique<RawClient>(port));
        hosts.back()->hello();
        hosts.back()->send(CreateSession{fullText('s', i), fullProperties(i), static_cast<uint8_t>(kMaxPlayers)});
        ASSERT_TRUE(hosts.back()->expect(eMsg::SessionJoined)) << "session " << i;
    }
    // The first session fills up. Players come, spawn their whole share of full objects, name one their player
    // object and go, until what they left takes the half of the session kept for that; then every seat but
    // the last is taken by a player who does the same and stays.
    const std::string big = fullText('s', 0);
    const uint32_t share = static_cast<uint32_t>(objectQuota(kMaxPlayers));
    std::vector<std::unique_ptr<RawClient>> guests;
    std::vector<ObjectRecord> spawned;
    std::vector<int32_t> present;
    std::vector<uint8_t> body;
    auto fill = [&](RawClient& c, int32_t me) {
        for (uint32_t k = 1; k <= share; ++k) {
            ObjectRecord rec = fullObject(me, k);
            c.send(Spawn{rec.id, rec.templateName, rec.inputAuthority, rec.words});
            spawned.push_back(std::move(rec));
        }
        c.send(SetPlayerObject{makeObjectId(me, 1)});
        ASSERT_TRUE(c.alive()) << "player " << me;
    };
    auto join = [&](RawClient& c) {
        c.hello();
        c.send(JoinSession{big});
        EXPECT_TRUE(c.expect(eMsg::SessionJoined, &body));
        return body.size() > 2 ? std::get<SessionJoined>(readServerMessage(body)).local : 0;
    };
    fill(*hosts[0], 1);
    present.push_back(1);
    for (size_t left = 0; left < kMaxObjectsPerSession / 2; left += share) {
        RawClient passing(port);
        const int32_t me = join(passing);
        ASSERT_GT(me, 0);
        fill(passing, me);
        passing.send(LeaveSession{});
        ASSERT_TRUE(passing.alive());
    }
    for (int p = 1; p < kMaxPlayers - 1; ++p) {
        guests.push_back(std::make_unique<RawClient>(port));
        const int32_t me = join(*guests.back());
        ASSERT_GT(me, 0);
        fill(*guests.back(), me);
        present.push_back(me);
    }
    ASSERT_EQ(spawned.size(), kMaxObjectsPerSession - share);

    Engine::MatchClient client;
    ASSERT_TRUE(client.connect("127.0.0.1:" + std::to_string(port)));
    client.send(encode(Hello{"2"}));
    ASSERT_TRUE(awaitFrame(client, eMsg::Welcome));
    client.send(encode(JoinLobby{}));
    ServerMessage m;
    ASSERT_TRUE(awaitFrame(client, eMsg::SessionList, &m));
    const auto& list = std::get<SessionList>(m).sessions;
    ASSERT_EQ(list.size(), kMaxListedSessions);
    EXPECT_GT(encode(std::get<SessionList>(m)).size(), size_t{kMaxClientFrame});
    for (const SessionEntry& e : list) {
        const int n = std::stoi(e.name.substr(e.name.find_first_not_of('s')));
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.name.size(), kMaxText);
        EXPECT_EQ(e.properties, fullProperties(n));
        EXPECT_EQ(e.maxPlayers, kMaxPlayers);
        EXPECT_EQ(e.playerCount, n == 0 ? kMaxPlayers - 1 : 1);
    }

    client.send(encode(JoinSession{big}));
    ASSERT_TRUE(awaitFrame(client, eMsg::SessionJoined, &m));
    const auto& joined = std::get<SessionJoined>(m);
    EXPECT_EQ(joined.name, big);
    EXPECT_EQ(joined.properties, fullProperties(0));
    EXPECT_EQ(joined.players.size(), static_cast<size_t>(kMaxPlayers));
    EXPECT_EQ(joined.objects, spawned);
    // As many player objects as a join carries: every present player's, and one kept for a player who left.
    EXPECT_EQ(joined.playerObjects.size(), static_cast<size_t>(kMaxPlayers));
    for (int32_t p : present) {
        EXPECT_EQ(joined.playerObjects.count(p), 1u) << p;
    }
    EXPECT_GT(encode(joined).size(), size_t{kMaxClientFrame});

    // The last seat's share is whole: its objects go out to the others at their own largest.
    for (uint32_t k = 1; k <= share; ++k) {
        const ObjectRecord rec = fullObject(joined.local, k);
        client.send(encode(Spawn{rec.id, rec.templateName, rec.inputAuthority, rec.words}));
    }
    client.send(encode(Heartbeat{}));
    ASSERT_TRUE(awaitFrame(client, eMsg::HeartbeatAck));  // the client writes as it is polled
    for (uint32_t k = 1; k <= share; ++k) {
        ASSERT_TRUE(guests.back()->expect(eMsg::ObjectSpawned, &body)) << k;  // the last to join, read up to now
        EXPECT_EQ(std::get<ObjectSpawned>(readServerMessage(body)).object, fullObject(joined.local, k));
    }
    hosts[0]->send(WriteWords{makeObjectId(1, 2), 0, std::vector<int32_t>(kMaxObjectWords, -1)});
    ASSERT_TRUE(awaitFrame(client, eMsg::ObjectWords, &m));
    EXPECT_EQ(std::get<ObjectWords>(m).words, std::vector<int32_t>(kMaxObjectWords, -1));
    EXPECT_EQ(client.state(), Engine::MatchClient::eState::Connected);
    EXPECT_EQ(server.protocolDrops(), 0u);
}

// A frame has a deadline from its first byte: one trickled in a byte at a time past it loses the line, one
// trickled in well within it is answered, and whole frames at the same pace keep the line for good.
TEST(MatchServerSlowFrame, AFrameTrickledPastTheDeadlineDropsTheLine) {
    TidecrestServer::MatchServer::Options o;
    o.frameDeadline = 0.4;
    o.silenceTimeout = 30.0;
    TidecrestServer::MatchServer server(o);
    const uint16_t port = server.start();

    const auto beat = encode(Heartbeat{});
    RawClient steady(port);
    steady.hello();
    RawClient brisk(port);
    brisk.hello();
    for (uint8_t b : beat) {
        brisk.sendBytes({b});
        ASSERT_FALSE(brisk.closesWithin(20));
    }
    EXPECT_TRUE(brisk.expect(eMsg::HeartbeatAck));

    RawClient slow(port);
    slow.hello();
    bool dropped = false;
    int sent = 0;
    // A heartbeat one byte every 150 ms, its last byte held back: the frame is never whole in time.
    for (int round = 0; round < 20 && !dropped; ++round) {
        if (sent + 1 < static_cast<int>(beat.size())) slow.sendBytes({beat[static_cast<size_t>(sent++)]});
        steady.send(Heartbeat{});
        ASSERT_TRUE(steady.expect(eMsg::HeartbeatAck)) << "round " << round;
        dropped = slow.closesWithin(150);
    }
    EXPECT_TRUE(dropped) << "still open after " << sent << " bytes";
    EXPECT_LE(sent, 5);
    EXPECT_EQ(server.protocolDrops(), 0u) << "a slow frame is not a broken one";
    EXPECT_TRUE(steady.alive());
    EXPECT_TRUE(brisk.alive());
    EXPECT_EQ(server.connectionCount(), 2u);
}

// Over the cap the newest line is refused at the door, and over one address's share too; the pair already
// playing is served throughout, and a freed place is taken again.
TEST(MatchServerCap, OverTheCapTheNewestIsRefusedAndAPairIsStillServed) {
    TidecrestServer::MatchServer::Options o;
    o.maxConnections = 4;
    o.maxPerAddress = 3;
    TidecrestServer::MatchServer server(o);
    const uint16_t port = server.start();

    RawClient host(port);
    host.hello();
    host.send(CreateSession{"2100", {{"t", -1}}, 2});
    ASSERT_TRUE(host.expect(eMsg::SessionJoined));
    host.send(Spawn{makeObjectId(1, 1), "NetworkGameController", 1, std::vector<int32_t>(4, 0)});
    RawClient guest(port);
    guest.hello();
    guest.send(JoinSession{"2100"});
    ASSERT_TRUE(guest.expect(eMsg::SessionJoined));
    ASSERT_TRUE(host.expect(eMsg::PlayerJoined));

    auto relayed = [&](int32_t value) {
        host.send(WriteWords{makeObjectId(1, 1), 0, {value}});
        std::vector<uint8_t> body;
        if (!guest.expect(eMsg::ObjectWords, &body)) return false;
        return std::get<ObjectWords>(readServerMessage(body)).words == std::vector<int32_t>{value};
    };

    struct Knock {
        const char* name;
        const char* source;
        bool served;
    };
    const std::vector<Knock> knocks = {
        {"a third line from the pair's address", "127.0.0.1", true},
        {"a fourth from that address, over its share", "127.0.0.1", false},
        {"another address, the last place", "127.0.0.2", true},
        {"a third address, over the cap", "127.0.0.3", false},
        {"the pair's address again, still over", "127.0.0.1", false},
    };
    std::vector<std::unique_ptr<RawClient>> in;
    size_t refused = 0;
    for (const Knock& k : knocks) {
        SCOPED_TRACE(k.name);
        auto c = std::make_unique<RawClient>(port, 0, k.source);
        ASSERT_TRUE(c->connected());
        c->send(Hello{"2"});
        if (k.served) {
            EXPECT_TRUE(c->expect(eMsg::Welcome));
            in.push_back(std::move(c));
        } else {
            EXPECT_EQ(c->nextType(), -1);
            ++refused;
        }
        EXPECT_EQ(server.refusedConnections(), refused);
        EXPECT_TRUE(relayed(static_cast<int32_t>(refused)));
    }
    EXPECT_EQ(server.connectionCount(), 4u);

    // One leaves; its place is free for the next.
    in.front().reset();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.connectionCount() > 3 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    ASSERT_EQ(server.connectionCount(), 3u);
    RawClient next(port, 0, "127.0.0.3");
    next.hello();
    EXPECT_TRUE(next.alive());
    EXPECT_TRUE(relayed(99));
    EXPECT_TRUE(host.alive());
    EXPECT_TRUE(guest.alive());
}

// Each player spends its own share of the session's objects: a guest that spawns as many as the whole session
// holds is dropped past its own share, and what it left costs the host nothing (the host's own share is whole,
// and the host is dropped only past that) and stays for the host to take over. What departed players left
// has half the session; a joiner who would find no share is refused.
TEST_F(MatchServerFuzz, ADepartedGuestsObjectsNeverCostTheHost) {
    RawClient host(m_port);
    host.hello();
    host.send(CreateSession{"2200", {}, 2});
    ASSERT_TRUE(host.expect(eMsg::SessionJoined));
    const size_t share = objectQuota(2);
    ASSERT_EQ(share, kMaxObjectsPerSession / 4);
    int32_t guestId = 0;
    {
        RawClient guest(m_port);
        guest.hello();
        guest.send(JoinSession{"2200"});
        std::vector<uint8_t> body;
        ASSERT_TRUE(guest.expect(eMsg::SessionJoined, &body));
        guestId = std::get<SessionJoined>(readServerMessage(body)).local;
        for (uint32_t k = 1; k <= kMaxObjectsPerSession; ++k)
            guest.send(Spawn{makeObjectId(guestId, k), "NetworkBait", 0, {1}});
        EXPECT_TRUE(guest.dropped()) << "past its own share";
    }
    ASSERT_TRUE(host.expect(eMsg::PlayerLeft));
    for (uint32_t k = 1; k <= share; ++k) host.send(Spawn{makeObjectId(1, k), "NetworkBait", 0, {2}});
    EXPECT_TRUE(host.alive()) << "the host's own share is whole";
    host.send(RequestStateAuthority{makeObjectId(guestId, 1)});
    host.send(WriteWords{makeObjectId(guestId, 1), 0, {3}});
    EXPECT_TRUE(host.alive()) << "what the guest left is the host's to take over";
    EXPECT_EQ(m_server->protocolDrops(), 1u);

    // Newcomers spawn their share and go: the guest's share and two more fill the half kept for them.
    std::vector<uint8_t> body;
    int served = 0;
    for (int i = 0; i < 8; ++i) {
        RawClient late(m_port);
        late.hello();
        late.send(JoinSession{"2200"});
        const int type = late.nextType(&body);
        ASSERT_TRUE(type == static_cast<int>(eMsg::SessionJoined) || type == static_cast<int>(eMsg::SessionFailed));
        if (type == static_cast<int>(eMsg::SessionFailed)) {
            EXPECT_EQ(std::get<SessionFailed>(readServerMessage(body)).reason, Engine::ShutdownReason::GameIsFull);
            break;
        }
        ++served;
        const auto joined = std::get<SessionJoined>(readServerMessage(body));
        EXPECT_EQ(joined.objects.size(), share * static_cast<size_t>(served + 1));
        for (uint32_t k = 1; k <= share; ++k) late.send(Spawn{makeObjectId(joined.local, k), "NetworkBait", 0, {5}});
        late.send(LeaveSession{});
        ASSERT_TRUE(late.alive());
    }
    EXPECT_EQ(served, 2);
    host.drainArrived();

    const size_t drops = m_server->protocolDrops();
    host.send(Spawn{makeObjectId(1, static_cast<uint32_t>(share) + 1), "NetworkBait", 0, {4}});
    EXPECT_TRUE(host.dropped()) << "past its own share";
    EXPECT_EQ(m_server->protocolDrops(), drops + 1);
    expectHostUnharmed(false);
}

// With no descriptor left the server cannot take a waiting connection: it tries again after a growing pause
// instead of at once (which spun a core and let nobody in), and takes the connection once descriptors free up.
TEST(MatchServerAccept, OutOfDescriptorsTheServerBacksOffAndThenServes) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' runtime works inside the process that this test leaves without descriptors; its checks
    // then report on the library's own objects. The plain builds run it.
    GTEST_SKIP() << "not under the sanitizers";
#endif
    TidecrestServer::MatchServer server(TidecrestServer::MatchServer::Options{});
    const uint16_t port = server.start();
    RawClient first(port);
    first.hello();

    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    // No descriptor above the highest in use, and every free one below it taken, but one for the client.
    int highest = 0;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        while (dirent* e = ::readdir(d)) highest = std::max(highest, std::atoi(e->d_name));
        ::closedir(d);
    }
    rlimit tight = before;
    tight.rlim_cur = static_cast<rlim_t>(highest + 1);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::vector<int> fillers;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) fillers.push_back(fd);
    ASSERT_FALSE(fillers.empty());
    ::close(fillers.back());
    fillers.pop_back();

    auto waiting = std::make_unique<RawClient>(port);  // takes the last descriptor; the server has none
    ASSERT_TRUE(waiting->connected());
    waiting->send(Hello{"2"});
    EXPECT_FALSE(waiting->closesWithin(600));
    const size_t errors = server.acceptErrors();

    for (int fd : fillers) ::close(fd);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &before), 0);
    EXPECT_GE(errors, 1u);
    EXPECT_LE(errors, 8u) << "pauses of 20, 40, 80, 160 and 320 ms fill 600 ms";
    EXPECT_TRUE(waiting->expect(eMsg::Welcome)) << "taken at the next try";
    EXPECT_TRUE(first.alive());
    EXPECT_EQ(server.connectionCount(), 2u);
}

}  // namespace
