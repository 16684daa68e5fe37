/*
 * Turns match messages into bytes and back. On the wire a frame is a 4-byte length, a version
 * byte, a type byte and the payload, with numbers in little-endian order. Writer builds a frame
 * and finish() fills in its length; on the way in, FrameAssembler cuts the byte stream into
 * bodies, and readClientMessage() or readServerMessage() picks the message by type and lets it
 * read its fields through Reader. Each read() must take its fields in exactly the order its
 * write() puts them. Input that fails a check throws MatchProtocolError, so no half-read message
 * is returned.
 */
#include "Engine/Net/MatchProtocol.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace Engine::MatchProtocol {

// The two directions have separate number ranges, so a message sent the wrong way is refused
// before its payload is read. A type added past the end of a range needs the bound moved here or
// below.
bool isClientMessage(uint8_t type) { return type >= 1 && type <= 12; }
bool isServerMessage(uint8_t type) { return type >= 64 && type <= 77; }

namespace {

// Serves both directions: in a write() it stops a bad message from leaving, in a read() from
// getting in.
void check(bool ok, const char* why) {
    if (!ok) throw MatchProtocolError(why);
}

// A remote call's argument: a flag byte, then the value (0 when there is none).
void writeArg(Writer& w, const std::optional<int32_t>& arg) { w.u8(arg ? 1 : 0).i32(arg.value_or(0)); }
// The argument takes five bytes either way: 7 is 01 07 00 00 00 and none is five zero bytes. A
// zero flag with a non-zero value is refused, so each state has a single encoding.
std::optional<int32_t> readArg(Reader& r) {
    const uint8_t has = r.u8();
    const int32_t value = r.i32();
    check(has <= 1, "bad remote call flag");
    check(has == 1 || value == 0, "a remote call without an argument carries one");
    return has ? std::optional<int32_t>(value) : std::nullopt;
}

// Offset and count are in words, not bytes. An empty run right at the limit passes.
void checkWordRange(size_t offset, size_t count) {
    check(offset + count <= kMaxObjectWords, "words past the largest object");
}

// Reads the message of this type among the alternatives of V, then checks nothing is left.
template <class V, size_t I = 0>
V readAlternative(eMsg type, Reader& r) {
    // Tries the alternatives one by one through recursion at compile time. This branch ends it
    // when none matches, and it must be if constexpr because the alternative past the last one
    // does not exist and would not compile.
    if constexpr (I == std::variant_size_v<V>) {
        throw MatchProtocolError("unexpected message type " + std::to_string(static_cast<int>(type)));
    } else {
        using M = std::variant_alternative_t<I, V>;
        if (M::kType != type) return readAlternative<V, I + 1>(type, r);
        V out{M::read(r)};
        r.end();
        return out;
    }
}

}  // namespace

// Takes a frame body without its length prefix. The reader looks straight into these bytes, so
// they must stay valid during the call.
ClientMessage readClientMessage(std::span<const uint8_t> body) {
    const Frame f = splitFrame(body);
    check(isClientMessage(f.type), "not a client message");
    Reader r(f.payload);
    return readAlternative<ClientMessage>(static_cast<eMsg>(f.type), r);
}

ServerMessage readServerMessage(std::span<const uint8_t> body) {
    const Frame f = splitFrame(body);
    check(isServerMessage(f.type), "not a server message");
    Reader r(f.payload);
    return readAlternative<ServerMessage>(static_cast<eMsg>(f.type), r);
}

// ---- client to server ----

void Hello::write(Writer& w) const { w.text(appVersion); }
Hello Hello::read(Reader& r) { return {r.text()}; }

void CreateSession::write(Writer& w) const { w.text(name).properties(properties).u8(maxPlayers); }
CreateSession CreateSession::read(Reader& r) {
    CreateSession m;
    m.name = r.text();
    m.properties = r.properties();
    m.maxPlayers = r.u8();
    return m;
}

void JoinSession::write(Writer& w) const { w.text(name); }
JoinSession JoinSession::read(Reader& r) { return {r.text()}; }

void Spawn::write(Writer& w) const { w.u32(id).text(templateName).i32(inputAuthority).words(words); }
Spawn Spawn::read(Reader& r) {
    Spawn m;
    m.id = r.u32();
    m.templateName = r.text();
    // Passing true lets 0 through, for an object without an input authority.
    m.inputAuthority = r.player(true);
    m.words = r.words();
    check(!m.templateName.empty(), "spawn without a template");
    return m;
}

void WriteWords::write(Writer& w) const {
    // Checked before anything is written, so the sender gets the error rather than the receiver.
    checkWordRange(offset, words.size());
    w.u32(id).u16(offset).words(words);
}
WriteWords WriteWords::read(Reader& r) {
    WriteWords m;
    m.id = r.u32();
    m.offset = r.u16();
    m.words = r.words();
    checkWordRange(m.offset, m.words.size());
    return m;
}

void Rpc::write(Writer& w) const {
    w.u32(id).u8(behaviour).u8(index);
    writeArg(w, arg);
}
Rpc Rpc::read(Reader& r) {
    Rpc m;
    m.id = r.u32();
    m.behaviour = r.u8();
    m.index = r.u8();
    m.arg = readArg(r);
    return m;
}

void RequestStateAuthority::write(Writer& w) const { w.u32(id); }
RequestStateAuthority RequestStateAuthority::read(Reader& r) { return {r.u32()}; }

void SetInputAuthority::write(Writer& w) const { w.u32(id).i32(player); }
SetInputAuthority SetInputAuthority::read(Reader& r) {
    SetInputAuthority m;
    m.id = r.u32();
    // 0 is accepted here as well, which leaves the object with no input authority.
    m.player = r.player(true);
    return m;
}

void SetPlayerObject::write(Writer& w) const { w.u32(id); }
SetPlayerObject SetPlayerObject::read(Reader& r) { return {r.u32()}; }

// ---- server to client ----

void SessionList::write(Writer& w) const {
    // Comes before the count is narrowed to 16 bits, where a larger one would be cut without
    // notice.
    check(sessions.size() <= kMaxListedSessions, "too many sessions");
    w.u16(static_cast<uint16_t>(sessions.size()));
    for (const SessionEntry& e : sessions)
        w.text(e.name).properties(e.properties).u8(static_cast<uint8_t>(e.playerCount))
            .u8(static_cast<uint8_t>(e.maxPlayers));
}
SessionList SessionList::read(Reader& r) {
    SessionList m;
    const size_t n = r.u16();
    // Limits the count before it is used to reserve memory.
    check(n <= kMaxListedSessions, "too many sessions");
    m.sessions.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        SessionEntry e;
        e.name = r.text();
        e.properties = r.properties();
        e.playerCount = r.u8();
        e.maxPlayers = r.u8();
        check(!e.name.empty(), "a listed session without a name");
        // A session needs at least one seat. With 4 seats, 4 players pass and 5 are refused by the
        // check below.
        check(e.maxPlayers >= 1 && e.maxPlayers <= kMaxPlayers, "a listed session's seats out of range");
        check(e.playerCount <= e.maxPlayers, "a listed session with more players than seats");
        m.sessions.push_back(std::move(e));
    }
    return m;
}

void SessionJoined::write(Writer& w) const {
    // These limits guard the narrowing casts below, which would otherwise shorten a count while
    // the loops still wrote every element.
    check(players.size() <= static_cast<size_t>(kMaxPlayers), "too many players");
    check(objects.size() <= kMaxObjectsPerSession, "too many objects");
    check(playerObjects.size() <= static_cast<size_t>(kMaxPlayers), "too many player objects");
    w.i32(local).i32(master).text(name).properties(properties).u8(maxPlayers).u32(ageMs);
    w.u8(static_cast<uint8_t>(players.size()));
    for (int32_t p : players) w.i32(p);
    w.u16(static_cast<uint16_t>(objects.size()));
    for (const ObjectRecord& o : objects) w.object(o);
    w.u16(static_cast<uint16_t>(playerObjects.size()));
    for (const auto& [p, id] : playerObjects) w.i32(p).u32(id);
}
// Besides the ranges, this checks that the parts agree with each other, so the caller gets a
// session in which no player or object is listed twice.
SessionJoined SessionJoined::read(Reader& r) {
    SessionJoined m;
    m.local = r.player();
    m.master = r.player();
    m.name = r.text();
    m.properties = r.properties();
    m.maxPlayers = r.u8();
    m.ageMs = r.u32();
    check(!m.name.empty(), "a session without a name");
    check(m.maxPlayers >= 1 && m.maxPlayers <= kMaxPlayers, "session seats out of range");
    const size_t playerCount = r.u8();
    check(playerCount <= m.maxPlayers, "more players than seats");
    std::set<int32_t> seen;
    for (size_t i = 0; i < playerCount; ++i) {
        const int32_t p = r.player();
        check(seen.insert(p).second, "a player listed twice");
        m.players.push_back(p);
    }
    // Together with the next check this also refuses an empty player list.
    check(seen.count(m.local) == 1, "the local player is not in the session");
    check(seen.count(m.master) == 1, "the master is not in the session");
    const size_t objectCount = r.u16();
    check(objectCount <= kMaxObjectsPerSession, "too many objects");
    std::set<uint32_t> ids;
    for (size_t i = 0; i < objectCount; ++i) {
        m.objects.push_back(r.object());
        check(ids.insert(m.objects.back().id).second, "an object listed twice");
    }
    const size_t playerObjectCount = r.u16();
    check(playerObjectCount <= static_cast<size_t>(kMaxPlayers), "too many player objects");
    for (size_t i = 0; i < playerObjectCount; ++i) {
        const int32_t p = r.player();
        const uint32_t id = r.u32();
        // emplace reports false when the player is already there, so a repeated entry is refused
        // instead of being dropped.
        check(m.playerObjects.emplace(p, id).second, "a player object listed twice");
    }
    return m;
}

void SessionFailed::write(Writer& w) const { w.u8(static_cast<uint8_t>(reason)); }
SessionFailed SessionFailed::read(Reader& r) { return {r.reason()}; }

void PlayerJoined::write(Writer& w) const { w.i32(player); }
PlayerJoined PlayerJoined::read(Reader& r) { return {r.player()}; }

void PlayerLeft::write(Writer& w) const { w.i32(player); }
PlayerLeft PlayerLeft::read(Reader& r) { return {r.player()}; }

void MasterChanged::write(Writer& w) const { w.i32(player); }
MasterChanged MasterChanged::read(Reader& r) { return {r.player()}; }

void ObjectSpawned::write(Writer& w) const { w.object(object); }
ObjectSpawned ObjectSpawned::read(Reader& r) { return {r.object()}; }

void ObjectWords::write(Writer& w) const {
    checkWordRange(offset, words.size());
    w.u32(id).u16(offset).words(words);
}
ObjectWords ObjectWords::read(Reader& r) {
    ObjectWords m;
    m.id = r.u32();
    m.offset = r.u16();
    m.words = r.words();
    // The offset and the count can each be fine while their sum runs past the object, so the sum
    // is what gets tested.
    checkWordRange(m.offset, m.words.size());
    return m;
}

// Has the same layout as Rpc and shares writeArg() with it, so a change to how the argument is
// stored affects both directions.
void RpcCall::write(Writer& w) const {
    w.u32(id).u8(behaviour).u8(index);
    writeArg(w, arg);
}
RpcCall RpcCall::read(Reader& r) {
    RpcCall m;
    m.id = r.u32();
    m.behaviour = r.u8();
    m.index = r.u8();
    m.arg = readArg(r);
    return m;
}

void AuthorityChanged::write(Writer& w) const { w.u32(id).i32(stateAuthority).i32(inputAuthority); }
AuthorityChanged AuthorityChanged::read(Reader& r) {
    AuthorityChanged m;
    m.id = r.u32();
    // Either authority may be 0 here, unlike the player in the messages that announce one.
    m.stateAuthority = r.player(true);
    m.inputAuthority = r.player(true);
    return m;
}

void PlayerObjectSet::write(Writer& w) const { w.i32(player).u32(id); }
PlayerObjectSet PlayerObjectSet::read(Reader& r) {
    PlayerObjectSet m;
    m.player = r.player();
    m.id = r.u32();
    return m;
}

void Kicked::write(Writer& w) const { w.u8(static_cast<uint8_t>(reason)); }
Kicked Kicked::read(Reader& r) { return {r.reason()}; }

// Gives nullopt for a missing key, which keeps it apart from a property whose value is 0. Lists
// that came through Reader::properties() have no repeated keys, so the first match is the only
// one.
std::optional<int32_t> SessionEntry::property(std::string_view key) const {
    for (const auto& p : properties)
        if (p.key == key) return p.value;
    return std::nullopt;
}

Writer::Writer(eMsg type) {
    m_bytes.reserve(64);
    // Leaves room for the length, which finish() fills in once it is known.
    m_bytes.resize(4);
    m_bytes.push_back(kVersion);
    m_bytes.push_back(static_cast<uint8_t>(type));
}

Writer& Writer::u8(uint8_t v) {
    m_bytes.push_back(v);
    return *this;
}
Writer& Writer::u16(uint16_t v) {
    m_bytes.push_back(static_cast<uint8_t>(v));
    m_bytes.push_back(static_cast<uint8_t>(v >> 8));
    return *this;
}
Writer& Writer::u32(uint32_t v) {
    // Lowest byte first: 0x01020304 goes out as 04 03 02 01.
    for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
}
// Negative numbers travel as their two's complement bits, so -1 is FF FF FF FF.
Writer& Writer::i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
Writer& Writer::text(std::string_view v) {
    // The length goes out in one byte, so kMaxText must not exceed 255.
    if (v.size() > kMaxText) throw MatchProtocolError("text longer than " + std::to_string(kMaxText) + " bytes");
    u8(static_cast<uint8_t>(v.size()));
    m_bytes.insert(m_bytes.end(), v.begin(), v.end());
    return *this;
}
Writer& Writer::words(std::span<const int32_t> v) {
    if (v.size() > kMaxObjectWords) throw MatchProtocolError("more than " + std::to_string(kMaxObjectWords) + " words");
    const size_t n = v.size();
    u16(static_cast<uint16_t>(n));
    for (size_t i = 0; i < n; ++i) i32(v[i]);
    return *this;
}
// Refuses empty and repeated keys, as Reader::properties() does. A throw partway leaves the
// earlier bytes in the buffer, so a Writer that threw should be dropped.
Writer& Writer::properties(const std::vector<Property>& v) {
    if (v.size() > kMaxProperties) throw MatchProtocolError("more than " + std::to_string(kMaxProperties) + " properties");
    const size_t n = v.size();
    u8(static_cast<uint8_t>(n));
    for (size_t i = 0; i < n; ++i) {
        if (v[i].key.empty()) throw MatchProtocolError("a property without a key");
        for (size_t j = 0; j < i; ++j)
            if (v[j].key == v[i].key) throw MatchProtocolError("property \"" + v[i].key + "\" given twice");
        text(v[i].key).i32(v[i].value);
    }
    return *this;
}
Writer& Writer::object(const ObjectRecord& v) {
    return u32(v.id).text(v.templateName).i32(v.stateAuthority).i32(v.inputAuthority).words(v.words);
}
// The result refers to the Writer's own buffer and is valid only while the Writer lives.
const std::vector<uint8_t>& Writer::finish() {
    if (m_bytes.size() - 4 > kMaxServerFrame) throw MatchProtocolError("frame over the largest frame");
    // The length does not count its own 4 bytes: a message without payload is 6 bytes long and
    // starts with 02 00 00 00.
    const uint32_t n = static_cast<uint32_t>(m_bytes.size() - 4);
    for (int i = 0; i < 4; ++i) m_bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(n >> (8 * i));
    return m_bytes;
}

void Reader::need(size_t n) const {
    // m_pos never passes the end, so the subtraction cannot wrap, whereas adding n to m_pos could.
    if (m_data.size() - m_pos < n) throw MatchProtocolError("frame ends early");
}
uint8_t Reader::u8() {
    need(1);
    return m_data[m_pos++];
}
uint16_t Reader::u16() {
    need(2);
    const uint16_t v = static_cast<uint16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
    m_pos += 2;
    return v;
}
uint32_t Reader::u32() {
    need(4);
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(m_data[m_pos + static_cast<size_t>(i)]) << (8 * i);
    m_pos += 4;
    return v;
}
int32_t Reader::i32() { return static_cast<int32_t>(u32()); }
std::string Reader::text() {
    const size_t n = u8();
    if (n > kMaxText) throw MatchProtocolError("text too long");
    // The announced length is compared with the bytes really there before the string is made from
    // them.
    need(n);
    std::string s(reinterpret_cast<const char*>(m_data.data() + m_pos), n);
    m_pos += n;
    return s;
}
std::vector<int32_t> Reader::words(size_t maxCount) {
    const size_t n = u16();
    if (n > maxCount) throw MatchProtocolError("too many words");
    // Comes before the vector is made, so a large count in a short frame fails without allocating.
    need(n * 4);
    std::vector<int32_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = i32();
    return v;
}
// Applies the same rules as the writer. Each key is compared with those already read, which is
// quadratic but bounded by kMaxProperties.
std::vector<Property> Reader::properties() {
    const size_t n = u8();
    if (n > kMaxProperties) throw MatchProtocolError("too many properties");
    std::vector<Property> v;
    v.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        Property p;
        p.key = text();
        p.value = i32();
        if (p.key.empty()) throw MatchProtocolError("a property without a key");
        for (const Property& earlier : v)
            if (earlier.key == p.key) throw MatchProtocolError("a property given twice");
        v.push_back(std::move(p));
    }
    return v;
}
ObjectRecord Reader::object() {
    ObjectRecord o;
    o.id = u32();
    o.templateName = text();
    o.stateAuthority = i32();
    o.inputAuthority = i32();
    o.words = words();
    if (o.templateName.empty()) throw MatchProtocolError("object without a template");
    // 0 passes for both authorities, just as player(true) would allow.
    if (o.stateAuthority < 0 || o.stateAuthority > kMaxPlayerId) throw MatchProtocolError("bad state authority");
    if (o.inputAuthority < 0 || o.inputAuthority > kMaxPlayerId) throw MatchProtocolError("bad input authority");
    return o;
}
// Accepts 1 to kMaxPlayerId, and 0 as well when allowNone is set.
int32_t Reader::player(bool allowNone) {
    const int32_t p = i32();
    if (p < (allowNone ? 0 : 1) || p > kMaxPlayerId) throw MatchProtocolError("bad player id " + std::to_string(p));
    return p;
}
ShutdownReason Reader::reason() {
    const uint8_t code = u8();
    // A code without a matching ShutdownReason is refused here, so callers never hold an unknown
    // value.
    const auto r = shutdownReasonFrom(code);
    if (!r) throw MatchProtocolError("unknown reason " + std::to_string(code));
    return *r;
}
void Reader::end() const {
    // Leftover bytes mean that the two sides disagree on the message's layout, even if every field
    // was readable.
    if (m_pos != m_data.size()) throw MatchProtocolError("trailing bytes in frame");
}

// The payload is a view into body, not a copy, and is empty for a body of exactly 2 bytes.
Frame splitFrame(std::span<const uint8_t> body) {
    if (body.size() < 2) throw MatchProtocolError("frame too short");
    Frame f;
    f.version = body[0];
    f.type = body[1];
    if (f.version != kVersion) throw MatchProtocolError("unknown protocol version");
    f.payload = body.subspan(2);
    return f;
}

void FrameAssembler::append(const uint8_t* data, size_t size) {
    // When everything has been consumed the buffer starts over, without moving any bytes.
    if (m_read > 0 && m_read == m_buffer.size()) {
        m_buffer.clear();
        m_read = 0;
    }
    m_buffer.insert(m_buffer.end(), data, data + size);
}

// Returns false while the next frame is incomplete and leaves m_read alone, so a later call tries
// the same frame again. With 10 bytes buffered and a length of 5, one frame takes 9 and the next
// call stops at the single byte left.
bool FrameAssembler::next(std::vector<uint8_t>& body) {
    const size_t avail = m_buffer.size() - m_read;
    if (avail < 4) return false;
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= static_cast<uint32_t>(m_buffer[m_read + static_cast<size_t>(i)]) << (8 * i);
    // A body holds at least the version and type bytes. The length is judged as soon as it is
    // known, before the rest is waited for. A bad one is not skipped, so calling again throws
    // again.
    if (n < 2 || n > m_maxFrame) throw MatchProtocolError("bad frame length " + std::to_string(n));
    if (avail < 4 + static_cast<size_t>(n)) return false;
    const auto* start = m_buffer.data() + m_read + 4;
    body.assign(start, start + n);
    m_read += 4 + n;
    // Moving the remaining bytes only after this much has been read avoids doing it for each
    // frame; body already has its own copy.
    if (m_read > 256 * 1024) {  // keep the buffer from growing without end
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_read));
        m_read = 0;
    }
    return true;
}

}  // namespace Engine::MatchProtocol
