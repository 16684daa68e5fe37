/*
 * Encrypts and decrypts buffers through one routine, run, which checks the sizes, picks the cipher
 * by key length and takes OpenSSL through its init, update and final steps. The text forms wrap
 * the byte forms: they decode their Base64 arguments first, then encode the cipher bytes or repair
 * the decrypted bytes to valid UTF-8. A failure comes back as an empty optional or an empty
 * string, with the reason in the error string if the caller passed one.
 */
#include "Engine/Codec/Aes.h"

#include <memory>

#include <openssl/evp.h>

#include "Engine/Codec/Base64.h"
#include "Engine/Codec/Utf8.h"

namespace Engine {

namespace {
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Returns false so that a caller can report and leave in one statement; where the return type
// differs, a comma expression drops the false.
bool setError(std::string* error, const char* text) {
    if (error) *error = text;
    return false;
}

// Fetched once: naming a cipher per call makes the library look its implementation up every time, which
// costs more than encrypting a save record.
struct FetchedCiphers {
    EVP_CIPHER* aes128 = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    EVP_CIPHER* aes192 = EVP_CIPHER_fetch(nullptr, "AES-192-CBC", nullptr);
    EVP_CIPHER* aes256 = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
};

const EVP_CIPHER* cipherForKey(size_t keySize) {
    static const FetchedCiphers& ciphers = *new FetchedCiphers;  // kept to the end, like the library itself
    switch (keySize) {
        // A failed fetch leaves a null pointer, and the library's built-in cipher then takes its
        // place, so null from this function means only a wrong key size.
        case 16: return ciphers.aes128 ? ciphers.aes128 : EVP_aes_128_cbc();
        case 24: return ciphers.aes192 ? ciphers.aes192 : EVP_aes_192_cbc();
        case 32: return ciphers.aes256 ? ciphers.aes256 : EVP_aes_256_cbc();
        default: return nullptr;
    }
}

std::optional<Bytes> run(bool encrypting, ByteView input, ByteView key, ByteView iv, std::string* error) {
    const EVP_CIPHER* cipher = cipherForKey(key.size());
    if (!cipher) return setError(error, "the key must be 16, 24 or 32 bytes"), std::nullopt;
    if (iv.size() != 16) return setError(error, "the initialisation vector must be 16 bytes"), std::nullopt;
    // Padding adds at least one byte, so real cipher text is never empty and fills whole 16-byte
    // blocks. Plain text may have any length, zero included.
    if (!encrypting && (input.empty() || input.size() % 16 != 0))
        return setError(error, "the cipher text is not a whole number of blocks"), std::nullopt;
    // OpenSSL counts in int, and the margin keeps the input length plus its padding block within
    // that range.
    if (input.size() > static_cast<size_t>(INT32_MAX) - 32) return setError(error, "the input is too long"), std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypting ? 1 : 0) != 1)
        return setError(error, "the cipher could not be set up"), std::nullopt;
    // Padding adds 1 to 16 bytes: 20 bytes become 32 and 16 bytes also become 32, so one extra
    // block is enough room.
    Bytes out(input.size() + 16);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return setError(error, "the cipher failed"), std::nullopt;
    int last = 0;
    // When encrypting, this writes the padded last block. When decrypting, it checks and strips
    // the padding, which is where a wrong key usually shows.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
        return setError(error, encrypting ? "the cipher failed" : "wrong key pair or damaged cipher text (padding)"),
               std::nullopt;
    out.resize(static_cast<size_t>(written + last));
    return out;
}

// Both texts are decoded before either output is assigned, so a failure leaves iv and key
// untouched. Their sizes are checked later, in run.
bool decodeKeyPair(std::string_view ivBase64, std::string_view keyBase64, Bytes& iv, Bytes& key, std::string* error) {
    auto ivBytes = Base64::decode(ivBase64);
    if (!ivBytes) return setError(error, "the initialisation vector is not Base64");
    auto keyBytes = Base64::decode(keyBase64);
    if (!keyBytes) return setError(error, "the key is not Base64");
    iv = std::move(*ivBytes);
    key = std::move(*keyBytes);
    return true;
}
}  // namespace

std::optional<Bytes> Aes::encrypt(ByteView plain, ByteView key, ByteView iv, std::string* error) {
    return run(true, plain, key, iv, error);
}

std::optional<Bytes> Aes::decrypt(ByteView cipher, ByteView key, ByteView iv, std::string* error) {
    return run(false, cipher, key, iv, error);
}

std::string Aes::encryptText(std::string_view text, std::string_view ivBase64, std::string_view keyBase64,
                             std::string* error) {
    // Returns before the key is looked at, so empty text sets no error even with a bad key. The
    // byte form would instead give one full block of padding.
    if (text.empty()) return {};
    Bytes iv, key;
    if (!decodeKeyPair(ivBase64, keyBase64, iv, key, error)) return {};
    auto cipher = encrypt(asBytes(text), key, iv, error);
    return cipher ? Base64::encode(*cipher) : std::string();
}

std::string Aes::decryptText(std::string_view cipherBase64, std::string_view ivBase64, std::string_view keyBase64,
                             std::string* error) {
    if (cipherBase64.empty()) return {};
    auto cipher = Base64::decode(cipherBase64);
    if (!cipher) return setError(error, "the cipher text is not Base64"), std::string();
    Bytes iv, key;
    if (!decodeKeyPair(ivBase64, keyBase64, iv, key, error)) return {};
    auto plain = decrypt(*cipher, key, iv, error);
    return plain ? Utf8::sanitize(asText(*plain)) : std::string();
}

}  // namespace Engine
