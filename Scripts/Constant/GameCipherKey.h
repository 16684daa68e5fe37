#pragma once
// The game's one cipher key pair (tables, strings, saves). It is a build setting: the key file
// Content/Settings/CipherKey.json ({"key": Base64 of 32 bytes, "iv": Base64 of 16 bytes}) is packed with the
// build; TIDECREST_KEYS may name another file. Tests install their own pair.
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Codec/JsonFields.h"

struct CipherKeyPair {
    std::string key;
    std::string iv;

    // Both decode from Base64, the key to 32 bytes and the iv to 16.
    bool valid() const;

    TIDECREST_JSON_FIELDS(CipherKeyPair, key, iv)
};

class GameCipherKey {
public:
    static constexpr std::string_view kEnvironment = "TIDECREST_KEYS";
    static constexpr std::string_view kResourcePath = "Settings/CipherKey.json";

    // Read once: the file TIDECREST_KEYS names, else the key file in the resource folder. A missing or broken
    // file logs an error and gives an empty pair (every table then reads as empty); it is read again next time.
    static CipherKeyPair get();
    static void set(CipherKeyPair pair);
    // Forgets the pair so the next get reads the file again.
    static void reset();

    // The key file at the path; none, with an error line, when it is missing or not a valid pair.
    static std::optional<CipherKeyPair> readFile(const std::string& path);
    static std::optional<CipherKeyPair> parse(std::string_view text, const std::string& origin);
    // The file get() reads.
    static std::string keyFilePath();
};
