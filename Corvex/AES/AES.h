#pragma once
// The text cipher of saves, tables and strings: Base64 of AES-CBC (PKCS7) over the UTF-8 text. The key and
// iv are Base64 texts; a 32-byte key gives AES-256, the iv is 16 bytes. Every failure gives "".
#include <string>
#include <string_view>

namespace Corvex {

class AES {
public:
    // Argument order: the text, then the iv, then the key.
    static std::string Encode(std::string_view strCryptoText, std::string_view iv, std::string_view key);
    static std::string Decode(std::string_view strCryptoText, std::string_view iv, std::string_view key);
};

}  // namespace Corvex
