/*
 * Checks the Base64, AES and UTF-8 helpers through fixed inputs with known outputs and through
 * round trips. The AES tests share a key and an iv built at namespace scope by hex(), stored as
 * Base64 because encryptText and decryptText take them in that form, while encrypt takes raw
 * bytes. The text calls signal failure by an empty string and can also fill an error message.
 */
#include <gtest/gtest.h>

#include "Engine/Codec/Aes.h"
#include "Engine/Codec/Base64.h"
#include "Engine/Codec/Utf8.h"

namespace {

// Reads two hex digits per byte, so "0a1f" gives 10 and 31. The bound i + 1 < size drops an odd
// last digit, and std::stoi throws on a pair such as "zz".
Engine::Bytes hex(std::string_view h) {
    Engine::Bytes out;
    for (size_t i = 0; i + 1 < h.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)));
    return out;
}

// A pair made for these tests only.
const std::string kKey = Engine::Base64::encode(hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"));
const std::string kIv = Engine::Base64::encode(hex("000102030405060708090a0b0c0d0e0f"));
// 32 bytes like kKey, so decryption with it gets past the key size and fails at the padding.
const std::string kOtherKey = Engine::Base64::encode(std::string(32, 'k'));

TEST(Base64, EncodesAndDecodesTheStandardForms) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // The plain lengths cover every padding shape: none, one and two "=". The last case reaches
    // both symbols of the alphabet: fb ff splits into the six-bit groups 62, 63 and 60, written
    // "+", "/" and "8".
    for (auto c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"}, Case{"foob", "Zm9vYg=="},
                   Case{"\xfb\xff", "+/8="}}) {
        EXPECT_EQ(Engine::Base64::encode(std::string_view(c.plain)), c.encoded);
        auto back = Engine::Base64::decode(c.encoded);
        ASSERT_TRUE(back) << c.encoded;
        EXPECT_EQ(Engine::asText(*back), c.plain);
    }
    // Spaces and line ends are skipped, here even between two groups of four characters.
    auto spaced = Engine::Base64::decode(" Zm9v\r\nYg== ");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(Engine::asText(*spaced), "foob");
}

TEST(Base64, RejectsTextOutsideTheAlphabetOrShape) {
    // Each text breaks a rule: a length that is no multiple of four, a foreign character, padding
    // that is too long, too early or followed by more data, or the URL form of the alphabet.
    for (const char* bad : {"Zm9", "Zm9v!", "Z===", "Zg==Zg==", "Zm=v", "Zg-_", "=Zg="}) EXPECT_FALSE(Engine::Base64::decode(bad)) << bad;
}

TEST(Aes, MatchesTheStandardTestVector) {
    auto cipher = Engine::Aes::encrypt(hex("6bc1bee22e409f96e93d7e117393172a"), hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
                                       hex("000102030405060708090a0b0c0d0e0f"));
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u);  // a whole padding block follows a full block
    // The input is one block, so only the first 16 bytes are compared; the other 16 encrypt the
    // padding.
    EXPECT_EQ(Engine::Bytes(cipher->begin(), cipher->begin() + 16), hex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
}

TEST(Aes, TextRoundTripsForAsciiAndKorean) {
    // The texts cover multi-byte characters and a long input: 5000 bytes are 312 blocks and 8
    // bytes over.
    for (std::string text : {std::string("Tidecrest"), std::string("{\"gold\":1200,\"pvpPoint\":3}"),
                             std::string("안녕하세요, 낚시왕！"), std::string(5000, 'x')}) {
        std::string cipher = Engine::Aes::encryptText(text, kIv, kKey);
        ASSERT_FALSE(cipher.empty());
        EXPECT_TRUE(Engine::Base64::decode(cipher));
        EXPECT_EQ(Engine::Aes::decryptText(cipher, kIv, kKey), text);
    }
    // A text of exactly one block gains a full padding block.
    EXPECT_EQ(Engine::Base64::decode(Engine::Aes::encryptText("0123456789abcdef", kIv, kKey))->size(), 32u);
}

TEST(Aes, KeySizesSelectTheVariant) {
    // AES takes keys of 16, 24 or 32 bytes, and the length of the decoded key alone picks among
    // them.
    for (int size : {16, 24, 32}) {
        std::string key = Engine::Base64::encode(std::string(static_cast<size_t>(size), 'q'));
        std::string cipher = Engine::Aes::encryptText("낚시", kIv, key);
        EXPECT_EQ(Engine::Aes::decryptText(cipher, kIv, key), "낚시") << size;
    }
}

TEST(Aes, EveryFailureGivesTheEmptyText) {
    std::string cipher = Engine::Aes::encryptText("Tidecrest", kIv, kKey);
    std::string error;
    struct Case {
        std::string text, iv, key;
        bool encrypt;
    };
    // The iv of 8 bytes and the key of 20 are valid Base64 but have lengths AES does not take.
    // "QUJD" decodes to three bytes, which is no whole block.
    for (const auto& c : {Case{"", kIv, kKey, true}, Case{"", kIv, kKey, false}, Case{"", "not base64!", "", false},
                          Case{"Tidecrest", "not base64!", kKey, true}, Case{"Tidecrest", kIv, "@@@@", true},
                          Case{"Tidecrest", Engine::Base64::encode(std::string(8, 'i')), kKey, true},
                          Case{"Tidecrest", kIv, Engine::Base64::encode(std::string(20, 'k')), true},
                          Case{"this is not base64", kIv, kKey, false}, Case{"QUJD", kIv, kKey, false},
                          Case{cipher, kIv, kOtherKey, false}}) {
        std::string out = c.encrypt ? Engine::Aes::encryptText(c.text, c.iv, c.key, &error)
                                    : Engine::Aes::decryptText(c.text, c.iv, c.key, &error);
        EXPECT_EQ(out, "") << c.text << " / " << c.iv << " / " << c.key;
    }
    // Emptied so that the message searched below can only come from this call and not from the
    // loop.
    error.clear();
    Engine::Aes::decryptText(cipher, kIv, kOtherKey, &error);
    EXPECT_NE(error.find("padding"), std::string::npos) << error;
}

TEST(Utf8, ReplacesIllFormedSequences) {
    EXPECT_TRUE(Engine::Utf8::isValid("낚시 ok"));
    // In order: an overlong form, a surrogate, a code point above U+10FFFF and a sequence cut
    // short.
    for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE3\x81"}) EXPECT_FALSE(Engine::Utf8::isValid(bad));
    // Each rejected byte here becomes one U+FFFD, so the two bytes of the cut sequence give two.
    // The literals are split because "b" would otherwise be read as part of the hex escape.
    EXPECT_EQ(Engine::Utf8::sanitize("a\xFF" "b\xE3\x81"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
