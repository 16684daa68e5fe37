#include "Engine/Net/MatchProtocol.h"

#include <algorithm>
#include <cstring>

namespace Engine::MatchProtocol {

bool isClientMessage(uint8_t type) { return type >= 1 && type <= 12; }
bool isServerMessage(uint8_t type) { return type >= 64 && type <= 77; }

std::optional<int32_t> SessionEntry::property(std::string_view key) const {
    for (const auto& p : properties)
        if (p.key == key) return p.value;
    return std::nullopt;
}

Writer::Writer(eMsg type) {
    m_bytes.reserve(64);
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
    for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
}
Writer& Writer::i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
Writer& Writer::text(std::string_view v) {
    if (v.size() > kMaxText) v = v.substr(0, kMaxText);
    u8(static_cast<uint8_t>(v.size()));
    m_bytes.insert(m_bytes.end(), v.begin(), v.end());
    return *this;
}
Writer& Writer::words(std::span<const int32_t> v) {
    const size_t n = std::min(v.size(), kMaxObjectWords);
    u16(static_cast<uint16_t>(n));
    for (size_t i = 0; i < n; ++i) i32(v[i]);
    return *this;
}
Writer& Writer::properties(const std::vector<Property>& v) {
    const size_t n = std::min(v.size(), kMaxProperties);
    u8(static_cast<uint8_t>(n));
    for (size_t i = 0; i < n; ++i) text(v[i].key).i32(v[i].value);
    return *this;
}
Writer& Writer::object(const ObjectRecord& v) {
    return u32(v.id).text(v.templateName).i32(v.stateAuthority).i32(v.inputAuthority).words(v.words);
}
const std::vector<uint8_t>& Writer::finish() {
    const uint32_t n = static_cast<uint32_t>(m_bytes.size() - 4);
    for (int i = 0; i < 4; ++i) m_bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(n >> (8 * i));
    return m_bytes;
}

void Reader::need(size_t n) const {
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
    need(n);
    std::string s(reinterpret_cast<const char*>(m_data.data() + m_pos), n);
    m_pos += n;
    return s;
}
std::vector<int32_t> Reader::words(size_t maxCount) {
    const size_t n = u16();
    if (n > maxCount) throw MatchProtocolError("too many words");
    need(n * 4);
    std::vector<int32_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = i32();
    return v;
}
std::vector<Property> Reader::properties() {
    const size_t n = u8();
    if (n > kMaxProperties) throw MatchProtocolError("too many properties");
    std::vector<Property> v;
    v.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        Property p;
        p.key = text();
        p.value = i32();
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
    return o;
}
void Reader::end() const {
    if (m_pos != m_data.size()) throw MatchProtocolError("trailing bytes in frame");
}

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
    if (m_read > 0 && m_read == m_buffer.size()) {
        m_buffer.clear();
        m_read = 0;
    }
    m_buffer.insert(m_buffer.end(), data, data + size);
}

bool FrameAssembler::next(std::vector<uint8_t>& body) {
    const size_t avail = m_buffer.size() - m_read;
    if (avail < 4) return false;
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= static_cast<uint32_t>(m_buffer[m_read + static_cast<size_t>(i)]) << (8 * i);
    if (n < 2 || n > kMaxFrame) throw MatchProtocolError("bad frame length");
    if (avail < 4 + static_cast<size_t>(n)) return false;
    const auto* start = m_buffer.data() + m_read + 4;
    body.assign(start, start + n);
    m_read += 4 + n;
    if (m_read > 64 * 1024) {  // keep the buffer from growing without end
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_read));
        m_read = 0;
    }
    return true;
}

}  // namespace Engine::MatchProtocol
