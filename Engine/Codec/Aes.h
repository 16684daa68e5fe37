#pragma once
// AES in CBC mode with PKCS7 padding (OpenSSL EVP). The key length picks the variant: 16, 24 or 32 bytes
// for AES-128, -192 or -256; the initialisation vector is 16 bytes.
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Codec/Bytes.h"

namespace Engine {

class Aes {
public:
    // Text forms, argument order text, iv, key; iv and key are Base64. encryptText gives the Base64 of the
    // cipher bytes of the text's UTF-8; decryptText reverses it, with byte sequences that are not UTF-8
    // replaced by U+FFFD. Both give "" for "" and "" on any failure (key or iv not Base64 or of a wrong
    // size, cipher text not Base64, padding check failed); `error`, when given, says why.
    static std::string encryptText(std::string_view text, std::string_view ivBase64, std::string_view keyBase64,
                                   std::string* error = nullptr);
    static std::string decryptText(std::string_view cipherBase64, std::string_view ivBase64,
                                   std::string_view keyBase64, std::string* error = nullptr);

    // Byte forms; none on failure.
    static std::optional<Bytes> encrypt(ByteView plain, ByteView key, ByteView iv, std::string* error = nullptr);
    static std::optional<Bytes> decrypt(ByteView cipher, ByteView key, ByteView iv, std::string* error = nullptr);
};

}  // namespace Engine
