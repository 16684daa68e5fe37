/*
 * Checks AES text encryption against a published vector, by round trips and by failing input, then
 * does the same kind of round trip and damage checks for BZip2. Keys and ivs travel as Base64
 * text, so the helpers turn hex into bytes and bytes into that form. The two classes report
 * failure differently: AES answers an empty string, whereas SharpBZip2 throws std::runtime_error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Corvex/AES/AES.h"
#include "Corvex/Compress/SharpBZip2.h"
#include "Engine/Codec/Base64.h"

namespace {

using Corvex::AES;

// Reads two digits at a time, so "6bc1" gives the bytes 0x6b and 0xc1. An odd last digit is
// dropped, and std::stoi throws when a pair does not start with a hex digit.
std::string fromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::string b64(const std::string& bytes) { return Engine::Base64::encode(std::string_view(bytes)); }

// The test pair (not the game's).
const std::string kKey = b64(fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"));
// The iv decodes to 16 bytes, one AES block, and the key above to 32 bytes, the AES-256 length.
const std::string kIv = b64(fromHex("000102030405060708090a0b0c0d0e0f"));

TEST(AES, MatchesTheCbcKnownAnswerAndAddsAFullPaddingBlock) {
    // NIST SP 800-38A F.2.5, first block: a 16-byte text gives 32 cipher bytes, the second a padding block.
    std::string plain = fromHex("6bc1bee22e409f96e93d7e117393172a");
    std::string cipher = AES::Encode(plain, kIv, kKey);
    auto bytes = Engine::Base64::decode(cipher);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 32u);
    // Just the first block is compared with the vector; the second one encrypts the padding.
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 16), fromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
}

TEST(AES, RoundTripsAnyText) {
    // The lengths cover both sides of a block: "a" pads to 16 bytes, and 1000 bytes pad to 63
    // blocks, or 1008. The Korean text shows that multi-byte UTF-8 passes through as plain bytes.
    for (const std::string& text : std::vector<std::string>{"a", "Tidecrest", "낚시꾼의 바다 ★ 물고기", std::string(1000, 'x'), "{\"id\":1}"}) {
        std::string cipher = AES::Encode(text, kIv, kKey);
        EXPECT_FALSE(cipher.empty());
        EXPECT_NE(cipher, text);
        EXPECT_EQ(AES::Decode(cipher, kIv, kKey), text);
    }
}

TEST(AES, AnswersEmptyTextOnEveryFailure) {
    // This key has the right length of 32 bytes, so a length check cannot reject it and the
    // failure has to come from the decryption.
    const std::string other = b64(fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));
    const std::string cipher = AES::Encode("hello tables", kIv, kKey);
    // The calls run while the array is being filled, and the loop below compares the results. In
    // the truncated case, 8 Base64 characters decode to 6 bytes, less than one cipher block.
    struct Case {
        const char* what;
        std::string result;
    } cases[] = {
        {"encode empty", AES::Encode("", "not base64!", "not base64!")},
        {"decode empty", AES::Decode("", "not base64!", "not base64!")},
        {"decode text that is not Base64", AES::Decode("%%%not-base64%%%", kIv, kKey)},
        {"decode with another key", AES::Decode(cipher, kIv, other)},
        {"encode with an iv that is not Base64", AES::Encode("hello", "@@@@", kKey)},
        {"encode with a key of a wrong length", AES::Encode("hello", kIv, b64("short key"))},
        {"encode with an iv of a wrong length", AES::Encode("hello", b64("12345678"), kKey)},
        {"decode with a truncated cipher text", AES::Decode(cipher.substr(0, 8), kIv, kKey)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result, "") << c.what;
}

TEST(SharpBZip2, RoundTripsBytesAndTheBase64TextForm) {
    Corvex::SharpBZip2 bzip;
    std::string text = "물고기 fish fish fish fish " + std::string(5000, 'z');
    auto packed = bzip.Compress(Engine::asBytes(text));
    // Guards the read of packed[3] on the next line.
    ASSERT_GE(packed.size(), 4u);
    EXPECT_EQ(packed[3], '3');  // block-size level 3 in the stream header "BZh3"
    EXPECT_EQ(Engine::asText(bzip.Decompress(Engine::ByteView(packed))), text);
    // A string argument is taken as Base64 and decoded first, while a ByteView is taken as the raw
    // stream.
    EXPECT_EQ(bzip.Decompress(Engine::Base64::encode(Engine::ByteView(packed))), text);
}

TEST(SharpBZip2, DamagedDataThrows) {
    Corvex::SharpBZip2 bzip;
    auto packed = bzip.Compress(Engine::asBytes(std::string(100, 'q')));
    // Half the stream is gone, including its end, and Decompress must throw instead of returning
    // the part it could read.
    packed.resize(packed.size() / 2);
    EXPECT_THROW(bzip.Decompress(Engine::ByteView(packed)), std::runtime_error);
    EXPECT_THROW(bzip.Decompress(std::string_view("@@not base64")), std::runtime_error);
}

}  // namespace
