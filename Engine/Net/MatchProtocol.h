#pragma once
// The match service's wire format, shared by the server and the client. A frame is a 4-byte little-endian
// length of what follows, then a version byte, a message type byte and the payload. Each message is one struct
// below with one writer and one reader; both sides encode() and read...Message() through them and never spell
// out fields themselves. Every read is bounded and every field checked: a short or oversized frame, an unknown
// type, a count or value out of range or trailing bytes raise MatchProtocolError, and the side that reads it
// drops the line. A writer refuses a field over its cap (the same error) instead of cutting it.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Net/ShutdownReason.h"

namespace Engine {

namespace MatchProtocol {

constexpr uint8_t kVersion = 1;
constexpr size_t kMaxText = 64;                  // session names, property keys, template names, app versions
constexpr size_t kMaxProperties = 8;
constexpr int kMaxPlayers = 8;
constexpr size_t kMaxObjectWords = 512;
constexpr size_t kMaxObjectsPerSession = 64;
// What one player may spawn in a session of this many seats. The seats share half of the session's objects
// evenly, so what one player spawns never takes room from another; the other half holds what departed players
// left behind (a returning player takes its objects over).
constexpr size_t objectQuota(int maxPlayers) {
    if (maxPlayers < 1) return 0;
    return kMaxObjectsPerSession / 2 / static_cast<size_t>(maxPlayers > kMaxPlayers ? kMaxPlayers : maxPlayers);
}
constexpr size_t kMaxListedSessions = 256;
// Player ids are 1 and up and fit the 16 bits an object id keeps for them.
constexpr int32_t kMaxPlayerId = 0x7FFF;

// The message types; the fields of each are its struct below.
enum class eMsg : uint8_t {
    // client -> server
    Hello = 1,
    Heartbeat = 2,
    JoinLobby = 3,
    CreateSession = 4,
    JoinSession = 5,
    LeaveSession = 6,
    Spawn = 7,
    WriteWords = 8,
    Rpc = 9,
    RequestStateAuthority = 10,
    SetInputAuthority = 11,
    SetPlayerObject = 12,
    // server -> client
    Welcome = 64,
    HeartbeatAck = 65,
    SessionList = 66,
    SessionJoined = 67,
    SessionFailed = 68,
    PlayerJoined = 69,
    PlayerLeft = 70,
    MasterChanged = 71,
    ObjectSpawned = 72,
    ObjectWords = 73,
    RpcCall = 74,
    AuthorityChanged = 75,
    PlayerObjectSet = 76,
    Kicked = 77,
};

bool isClientMessage(uint8_t type);
bool isServerMessage(uint8_t type);

struct Property {
    std::string key;
    int32_t value = 0;
    bool operator==(const Property&) const = default;
};

struct SessionEntry {
    std::string name;
    std::vector<Property> properties;
    int playerCount = 0;
    int maxPlayers = 0;
    std::optional<int32_t> property(std::string_view key) const;
    bool operator==(const SessionEntry&) const = default;
};

struct ObjectRecord {
    uint32_t id = 0;
    std::string templateName;
    int32_t stateAuthority = 0;
    int32_t inputAuthority = 0;
    std::vector<int32_t> words;
    bool operator==(const ObjectRecord&) const = default;
};

// An object id carries its spawner's player id in the high 16 bits, so clients pick ids without a round trip.
inline uint32_t makeObjectId(int32_t player, uint32_t serial) {
    return (static_cast<uint32_t>(player) << 16) | (serial & 0xFFFFu);
}
inline int32_t objectIdPlayer(uint32_t id) { return static_cast<int32_t>(id >> 16); }

class MatchProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds one frame from the primitives; finish() writes the length. A text, word list or property list over
// its cap throws rather than being cut.
class Writer {
public:
    explicit Writer(eMsg type);
    Writer& u8(uint8_t v);
    Writer& u16(uint16_t v);
    Writer& u32(uint32_t v);
    Writer& i32(int32_t v);
    Writer& text(std::string_view v);          // u8 length, at most kMaxText bytes
    Writer& words(std::span<const int32_t> v);  // u16 count (at most kMaxObjectWords), then the words
    Writer& properties(const std::vector<Property>& v);
    Writer& object(const ObjectRecord& v);
    const std::vector<uint8_t>& finish();

private:
    std::vector<uint8_t> m_bytes;
};

// Reads one frame's payload (after version and type); never past its end.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> payload) : m_data(payload) {}
    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    int32_t i32();
    std::string text();
    std::vector<int32_t> words(size_t maxCount = kMaxObjectWords);
    std::vector<Property> properties();
    ObjectRecord object();
    // A player id (1 to kMaxPlayerId), or 0 too when allowed (no player).
    int32_t player(bool allowNone = false);
    ShutdownReason reason();
    // Throws when bytes are left over.
    void end() const;
    size_t remaining() const { return m_data.size() - m_pos; }

private:
    void need(size_t n) const;
    std::span<const uint8_t> m_data;
    size_t m_pos = 0;
};

// ---- Messages, client to server ----

struct Hello {
    static constexpr eMsg kType = eMsg::Hello;
    std::string appVersion;
    void write(Writer& w) const;
    static Hello read(Reader& r);
};
struct Heartbeat {
    static constexpr eMsg kType = eMsg::Heartbeat;
    void write(Writer&) const {}
    static Heartbeat read(Reader&) { return {}; }
};
struct JoinLobby {
    static constexpr eMsg kType = eMsg::JoinLobby;
    void write(Writer&) const {}
    static JoinLobby read(Reader&) { return {}; }
};
// The name and the player count are the server's to judge (it answers SessionFailed), not the reader's.
struct CreateSession {
    static constexpr eMsg kType = eMsg::CreateSession;
    std::string name;
    std::vector<Property> properties;
    uint8_t maxPlayers = 2;
    void write(Writer& w) const;
    static CreateSession read(Reader& r);
};
struct JoinSession {
    static constexpr eMsg kType = eMsg::JoinSession;
    std::string name;
    void write(Writer& w) const;
    static JoinSession read(Reader& r);
};
struct LeaveSession {
    static constexpr eMsg kType = eMsg::LeaveSession;
    void write(Writer&) const {}
    static LeaveSession read(Reader&) { return {}; }
};
struct Spawn {
    static constexpr eMsg kType = eMsg::Spawn;
    uint32_t id = 0;
    std::string templateName;  // never empty
    int32_t inputAuthority = 0;  // 0: nobody
    std::vector<int32_t> words;
    void write(Writer& w) const;
    static Spawn read(Reader& r);
};
// Words from offset on; offset + count stays within kMaxObjectWords.
struct WriteWords {
    static constexpr eMsg kType = eMsg::WriteWords;
    uint32_t id = 0;
    uint16_t offset = 0;
    std::vector<int32_t> words;
    void write(Writer& w) const;
    static WriteWords read(Reader& r);
};
struct Rpc {
    static constexpr eMsg kType = eMsg::Rpc;
    uint32_t id = 0;
    uint8_t behaviour = 0;
    uint8_t index = 0;
    std::optional<int32_t> arg;
    void write(Writer& w) const;
    static Rpc read(Reader& r);
};
struct RequestStateAuthority {
    static constexpr eMsg kType = eMsg::RequestStateAuthority;
    uint32_t id = 0;
    void write(Writer& w) const;
    static RequestStateAuthority read(Reader& r);
};
struct SetInputAuthority {
    static constexpr eMsg kType = eMsg::SetInputAuthority;
    uint32_t id = 0;
    int32_t player = 0;  // 0: nobody
    void write(Writer& w) const;
    static SetInputAuthority read(Reader& r);
};
struct SetPlayerObject {
    static constexpr eMsg kType = eMsg::SetPlayerObject;
    uint32_t id = 0;
    void write(Writer& w) const;
    static SetPlayerObject read(Reader& r);
};

// ---- Messages, server to client ----

struct Welcome {
    static constexpr eMsg kType = eMsg::Welcome;
    void write(Writer&) const {}
    static Welcome read(Reader&) { return {}; }
};
struct HeartbeatAck {
    static constexpr eMsg kType = eMsg::HeartbeatAck;
    void write(Writer&) const {}
    static HeartbeatAck read(Reader&) { return {}; }
};
// At most kMaxListedSessions entries, each with 1 to kMaxPlayers seats and no more players than seats.
struct SessionList {
    static constexpr eMsg kType = eMsg::SessionList;
    std::vector<SessionEntry> sessions;
    void write(Writer& w) const;
    static SessionList read(Reader& r);
};
// The session as the joining player finds it: the local player and the master are among the players, the
// objects have distinct ids.
struct SessionJoined {
    static constexpr eMsg kType = eMsg::SessionJoined;
    int32_t local = 0;
    int32_t master = 0;
    std::string name;
    std::vector<Property> properties;
    uint8_t maxPlayers = 0;
    uint32_t ageMs = 0;
    std::vector<int32_t> players;
    std::vector<ObjectRecord> objects;
    std::map<int32_t, uint32_t> playerObjects;
    void write(Writer& w) const;
    static SessionJoined read(Reader& r);
};
struct SessionFailed {
    static constexpr eMsg kType = eMsg::SessionFailed;
    ShutdownReason reason = ShutdownReason::Error;
    void write(Writer& w) const;
    static SessionFailed read(Reader& r);
};
struct PlayerJoined {
    static constexpr eMsg kType = eMsg::PlayerJoined;
    int32_t player = 0;
    void write(Writer& w) const;
    static PlayerJoined read(Reader& r);
};
struct PlayerLeft {
    static constexpr eMsg kType = eMsg::PlayerLeft;
    int32_t player = 0;
    void write(Writer& w) const;
    static PlayerLeft read(Reader& r);
};
struct MasterChanged {
    static constexpr eMsg kType = eMsg::MasterChanged;
    int32_t player = 0;
    void write(Writer& w) const;
    static MasterChanged read(Reader& r);
};
struct ObjectSpawned {
    static constexpr eMsg kType = eMsg::ObjectSpawned;
    ObjectRecord object;
    void write(Writer& w) const;
    static ObjectSpawned read(Reader& r);
};
struct ObjectWords {
    static constexpr eMsg kType = eMsg::ObjectWords;
    uint32_t id = 0;
    uint16_t offset = 0;
    std::vector<int32_t> words;
    void write(Writer& w) const;
    static ObjectWords read(Reader& r);
};
struct RpcCall {
    static constexpr eMsg kType = eMsg::RpcCall;
    uint32_t id = 0;
    uint8_t behaviour = 0;
    uint8_t index = 0;
    std::optional<int32_t> arg;
    void write(Writer& w) const;
    static RpcCall read(Reader& r);
};
struct AuthorityChanged {
    static constexpr eMsg kType = eMsg::AuthorityChanged;
    uint32_t id = 0;
    int32_t stateAuthority = 0;
    int32_t inputAuthority = 0;
    void write(Writer& w) const;
    static AuthorityChanged read(Reader& r);
};
struct PlayerObjectSet {
    static constexpr eMsg kType = eMsg::PlayerObjectSet;
    int32_t player = 0;
    uint32_t id = 0;
    void write(Writer& w) const;
    static PlayerObjectSet read(Reader& r);
};
struct Kicked {
    static constexpr eMsg kType = eMsg::Kicked;
    ShutdownReason reason = ShutdownReason::DisconnectedByPluginLogic;
    void write(Writer& w) const;
    static Kicked read(Reader& r);
};

using ClientMessage = std::variant<Hello, Heartbeat, JoinLobby, CreateSession, JoinSession, LeaveSession, Spawn,
                                   WriteWords, Rpc, RequestStateAuthority, SetInputAuthority, SetPlayerObject>;
using ServerMessage = std::variant<Welcome, HeartbeatAck, SessionList, SessionJoined, SessionFailed, PlayerJoined,
                                   PlayerLeft, MasterChanged, ObjectSpawned, ObjectWords, RpcCall, AuthorityChanged,
                                   PlayerObjectSet, Kicked>;

// The whole frame (length included) of one message. Throws MatchProtocolError when a field is over its cap.
template <class M>
std::vector<uint8_t> encode(const M& message) {
    Writer w(M::kType);
    message.write(w);
    return w.finish();
}

// One frame body (version, type, payload) as the message it carries. Throws MatchProtocolError on a wrong
// version, a type from the other side or unknown, a bad field or bytes left over.
ClientMessage readClientMessage(std::span<const uint8_t> body);
ServerMessage readServerMessage(std::span<const uint8_t> body);

// Frame bounds, bytes after the length field. A client's largest frame is a full Spawn; the server's a full
// session list or the join of a session with every object at its largest.
constexpr size_t kMaxTextBytes = 1 + kMaxText;
constexpr size_t kMaxPropertyBytes = 1 + kMaxProperties * (kMaxTextBytes + 4);
constexpr size_t kMaxObjectBytes = 4 + kMaxTextBytes + 4 + 4 + 2 + kMaxObjectWords * 4;
constexpr size_t kMaxSessionListBytes = 2 + kMaxListedSessions * (kMaxTextBytes + kMaxPropertyBytes + 2);
constexpr size_t kMaxSessionJoinedBytes = 4 + 4 + kMaxTextBytes + kMaxPropertyBytes + 1 + 4 + 1 + kMaxPlayers * 4 +
                                          2 + kMaxObjectsPerSession * kMaxObjectBytes + 2 + kMaxPlayers * 8;
constexpr uint32_t kMaxClientFrame = 16 * 1024;
constexpr uint32_t kMaxServerFrame = 256 * 1024;
static_assert(2 + 4 + kMaxTextBytes + 4 + 2 + kMaxObjectWords * 4 <= kMaxClientFrame);
static_assert(2 + kMaxSessionListBytes <= kMaxServerFrame && 2 + kMaxSessionJoinedBytes <= kMaxServerFrame);

// A frame body split into its parts; throws MatchProtocolError on a wrong version or a body shorter than 2.
struct Frame {
    uint8_t version = 0;
    uint8_t type = 0;
    std::span<const uint8_t> payload;
};
Frame splitFrame(std::span<const uint8_t> body);

// Collects stream bytes and hands out whole frame bodies. A length below 2 or above the bound throws: the
// server reads with kMaxClientFrame, the client with kMaxServerFrame.
class FrameAssembler {
public:
    explicit FrameAssembler(uint32_t maxFrame) : m_maxFrame(maxFrame) {}
    void append(const uint8_t* data, size_t size);
    // True while part of a frame has arrived and the rest has not.
    bool partial() const { return m_buffer.size() > m_read; }
    // The next whole body, or false when more bytes are needed.
    bool next(std::vector<uint8_t>& body);

private:
    uint32_t m_maxFrame;
    std::vector<uint8_t> m_buffer;
    size_t m_read = 0;
};

}  // namespace MatchProtocol

}  // namespace Engine
