/*
 * Escapes text one byte at a time, so a character of several UTF-8 bytes becomes several %XX
 * groups.
 */
#include "Engine/Services/UrlEscape.h"

namespace Engine {

std::string escapeUrl(std::string_view text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Unsigned, so the table indexes stay in 0 to 15: byte 0xE9 gives 14 and 9, written %E9.
        auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace Engine
