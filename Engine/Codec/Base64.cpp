/*
 * Converts between bytes and Base64 text, three bytes to four symbols of six bits each. Encoding
 * handles whole groups and then the one or two bytes left over. Decoding looks symbols up in a
 * table built at compile time, takes clean quartets in one step, and falls back to a
 * symbol-by-symbol path for blanks, padding and errors.
 */
#include "Engine/Codec/Base64.h"

#include <array>

namespace Engine {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> makeTable() {
    std::array<int8_t, 256> t{};
    // -1 marks a byte outside the alphabet; zero would not do, as it is the value of 'A'.
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr auto kTable = makeTable();
}  // namespace

std::string Base64::encode(ByteView bytes) {
    // Every started group of three takes four symbols: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string out((bytes.size() + 2) / 3 * 4, '\0');
    char* o = out.data();
    const uint8_t* p = bytes.data();
    size_t whole = bytes.size() / 3 * 3;
    for (size_t i = 0; i < whole; i += 3) {
        // The bytes of "Man" join to 0x4D616E, which splits into 19, 22, 5 and 46, giving "TWFu".
        uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8) | p[i + 2];
        o[0] = kAlphabet[v >> 18];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = kAlphabet[(v >> 6) & 63];
        o[3] = kAlphabet[v & 63];
        o += 4;
    }
    size_t rest = bytes.size() - whole;
    if (rest) {
        // The missing bytes count as zero bits: "M" alone gives 19 and 16, then two pads, "TQ==".
        uint32_t v = uint32_t(p[whole]) << 16;
        if (rest == 2) v |= uint32_t(p[whole + 1]) << 8;
        o[0] = kAlphabet[v >> 18];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        o[3] = '=';
    }
    return out;
}

std::optional<Bytes> Base64::decode(std::string_view text) {
    // An upper bound, since blanks and padding yield no bytes; the end trims it.
    Bytes out(text.size() / 4 * 3 + 3);
    uint8_t* o = out.data();
    uint32_t acc = 0;
    int count = 0;    // symbols in the current quartet
    int padding = 0;  // "=" seen
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        // Whole quartets of plain symbols, the common case, in one step.
        if (count == 0 && i + 4 <= n) {
            int a = kTable[p[i]], b = kTable[p[i + 1]], c2 = kTable[p[i + 2]], d = kTable[p[i + 3]];
            // -1 has all its bits set, so a single non-symbol makes the combined value negative
            // and sends the quartet to the slow path.
            if ((a | b | c2 | d) >= 0 && !padding) {
                uint32_t v = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c2) << 6) | uint32_t(d);
                o[0] = static_cast<uint8_t>(v >> 16);
                o[1] = static_cast<uint8_t>(v >> 8);
                o[2] = static_cast<uint8_t>(v);
                o += 3;
                i += 3;
                continue;
            }
        }
        char c = static_cast<char>(p[i]);
        int8_t v = kTable[p[i]];
        // A symbol after padding drops through to the rejection below, so "TQ==TQ==" fails.
        if (v >= 0 && !padding) {
            acc = (acc << 6) | static_cast<uint32_t>(v);
            if (++count == 4) {
                o[0] = static_cast<uint8_t>(acc >> 16);
                o[1] = static_cast<uint8_t>(acc >> 8);
                o[2] = static_cast<uint8_t>(acc);
                o += 3;
                count = 0;
                acc = 0;
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        // Padding fills only the last one or two places of the final quartet.
        if (c != '=' || count < 2) return std::nullopt;
        ++padding;
        ++count;
        // A pad shifts in six zero bits, keeping the real bits in place: "TQ==" ends as 0x4D0000.
        // Two pads then yield one byte, one pad yields two.
        acc <<= 6;
        if (count == 4) {
            if (padding > 2) return std::nullopt;
            *o++ = static_cast<uint8_t>(acc >> 16);
            if (padding == 1) *o++ = static_cast<uint8_t>(acc >> 8);
            count = 0;
            acc = 0;
        }
    }
    // An unfinished quartet, such as "TWE" without its pad, is refused.
    if (count != 0) return std::nullopt;
    out.resize(static_cast<size_t>(o - out.data()));
    return out;
}

}  // namespace Engine
