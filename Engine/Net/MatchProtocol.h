#pragma once
// The match service's wire format. A frame is a 4-byte little-endian length of what follows, then a version
// byte, a message type byte and the payload. Every read is bounded: a short or oversized frame, an unknown type
// or trailing bytes raise MatchProtocolError, and the server drops the sender.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

namespace MatchProtocol {

constexpr uint8_t kVersion = 1;
constexpr uint32_t kMaxFrame = 16 * 1024;        // bytes after the length field
constexpr size_t kMaxText = 64;                  // session names, property keys, template names, app versions
constexpr size_t kMaxProperties = 8;
constexpr int kMaxPlayers = 8;
constexpr size_t kMaxObjectWords = 512;
constexpr size_t kMaxObjectsPerSession = 64;
constexpr size_t kMaxListedSessions = 256;

enum class eMsg : uint8_t {
    // client -> server
    Hello = 1,            // text appVersion
    Heartbeat = 2,
    JoinLobby = 3,
    CreateSession = 4,    // text name, properties, u8 maxPlayers
    JoinSession = 5,      // text name
    LeaveSession = 6,
    Spawn = 7,            // u32 id, text template, i32 inputAuthority, words
    WriteWords = 8,       // u32 id, u16 offset, words
    Rpc = 9,              // u32 id, u8 behaviour, u8 index, u8 hasArg, i32 arg
    RequestStateAuthority = 10,  // u32 id
    SetInputAuthority = 11,      // u32 id, i32 player
    SetPlayerObject = 12,        // u32 id
    // server -> client
    Welcome = 64,
    HeartbeatAck = 65,
    SessionList = 66,     // u16 count, (text name, properties, u8 players, u8 maxPlayers)*
    SessionJoined = 67,   // i32 local, i32 master, text name, properties, u8 max, u32 ageMs, players, objects
    SessionFailed = 68,   // u8 reason
    PlayerJoined = 69,    // i32 player
    PlayerLeft = 70,      // i32 player
    MasterChanged = 71,   // i32 player
    ObjectSpawned = 72,   // object record
    ObjectWords = 73,     // u32 id, u16 offset, words
    RpcCall = 74,         // u32 id, u8 behaviour, u8 index, u8 hasArg, i32 arg
    AuthorityChanged = 75,  // u32 id, i32 state, i32 input
    PlayerObjectSet = 76,   // i32 player, u32 id
    Kicked = 77,            // u8 reason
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
};

struct ObjectRecord {
    uint32_t id = 0;
    std::string templateName;
    int32_t stateAuthority = 0;
    int32_t inputAuthority = 0;
    std::vector<int32_t> words;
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

// Builds one frame; finish() writes the length.
class Writer {
public:
    explicit Writer(eMsg type);
    Writer& u8(uint8_t v);
    Writer& u16(uint16_t v);
    Writer& u32(uint32_t v);
    Writer& i32(int32_t v);
    Writer& text(std::string_view v);          // u8 length, at most kMaxText bytes (longer is cut)
    Writer& words(std::span<const int32_t> v);  // u16 count, then the words
    Writer& properties(const std::vector<Property>& v);
    Writer& object(const ObjectRecord& v);
    const std::vector<uint8_t>& finish();

private:
    std::vector<uint8_t> m_bytes;
};

// Reads one frame's payload (after version and type).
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
    // Throws when bytes are left over.
    void end() const;
    size_t remaining() const { return m_data.size() - m_pos; }

private:
    void need(size_t n) const;
    std::span<const uint8_t> m_data;
    size_t m_pos = 0;
};

// A frame body split into its parts; throws MatchProtocolError on a wrong version or a body shorter than 2.
struct Frame {
    uint8_t version = 0;
    uint8_t type = 0;
    std::span<const uint8_t> payload;
};
Frame splitFrame(std::span<const uint8_t> body);

// Collects stream bytes and hands out whole frame bodies. A length of 0, below 2 or above kMaxFrame throws.
class FrameAssembler {
public:
    void append(const uint8_t* data, size_t size);
    // The next whole body, or false when more bytes are needed.
    bool next(std::vector<uint8_t>& body);

private:
    std::vector<uint8_t> m_buffer;
    size_t m_read = 0;
};

}  // namespace MatchProtocol

}  // namespace Engine
