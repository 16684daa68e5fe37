#include "Corvex/AES/AES.h"

#include "Engine/Codec/Aes.h"

namespace Corvex {

// The engine codec already answers "" for empty input and on every failure; nothing is thrown or logged,
// since callers treat "" as no data.
std::string AES::Encode(std::string_view strCryptoText, std::string_view iv, std::string_view key) {
    if (strCryptoText.empty()) return {};
    try {
        return Engine::Aes::encryptText(strCryptoText, iv, key);
    } catch (...) {
        return {};
    }
}

std::string AES::Decode(std::string_view strCryptoText, std::string_view iv, std::string_view key) {
    if (strCryptoText.empty()) return {};
    try {
        return Engine::Aes::decryptText(strCryptoText, iv, key);
    } catch (...) {
        return {};
    }
}

}  // namespace Corvex
