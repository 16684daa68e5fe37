/*
 * Gets the game's cipher pair from a JSON file and keeps it in one cached value for the whole
 * process. A get that finds the cache empty picks a path, reads the file whole and passes the text
 * to parse, which lets through a pair only if it also passes valid(). Later calls get a copy of
 * the cached pair until set replaces it or reset clears it.
 */
#include "Scripts/Constant/GameCipherKey.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include "Corvex/Debug/Console.h"
#include "Engine/Codec/Base64.h"
#include "Engine/Codec/Json.h"
#include "Engine/Core/Paths.h"

namespace {
// Guards g_pair. get holds it during the file read too, so callers racing for the first read wait
// for one result. readFile, parse and keyFilePath must not lock it, because get calls them with it
// held and std::mutex is not recursive.
std::mutex g_mutex;
std::optional<CipherKeyPair> g_pair;
}  // namespace

bool CipherKeyPair::valid() const {
    auto k = Engine::Base64::decode(key);
    auto v = Engine::Base64::decode(iv);
    // The decode results are tested before their sizes, so text that fails to decode is never
    // dereferenced.
    return k && v && k->size() == 32 && v->size() == 16;
}

std::string GameCipherKey::keyFilePath() {
    const char* named = std::getenv(std::string(kEnvironment).c_str());
    // A variable that is set but empty counts as unset.
    if (named && *named) return named;
    return Engine::Paths::combine(Engine::Paths::resourceDir(), std::string(kResourcePath));
}

std::optional<CipherKeyPair> GameCipherKey::parse(std::string_view text, const std::string& origin) {
    CipherKeyPair pair;
    auto result = Engine::Json::readStrict(text, pair);
    if (!result) {
        Corvex::Console::error("Cipher key file {0} cannot be read: {1}", origin, result.error);
        return std::nullopt;
    }
    if (!pair.valid()) {
        // The values themselves are never logged.
        Corvex::Console::error("Cipher key file {0} needs a Base64 key of 32 bytes and iv of 16 bytes", origin);
        return std::nullopt;
    }
    return pair;
}

std::optional<CipherKeyPair> GameCipherKey::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Corvex::Console::error("Cipher key file {0} is missing", path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

CipherKeyPair GameCipherKey::get() {
    std::lock_guard lock(g_mutex);
    if (g_pair) return *g_pair;
    // A failed read is not kept: a get made before the resource folder is known (or while the file is being
    // replaced) must not leave every later table and save without its key.
    std::optional<CipherKeyPair> read = readFile(keyFilePath());
    if (!read) return CipherKeyPair{};
    g_pair = std::move(read);
    return *g_pair;
}

// Replaces whatever is cached, so later gets do not touch the file until reset.
void GameCipherKey::set(CipherKeyPair pair) {
    std::lock_guard lock(g_mutex);
    g_pair = std::move(pair);
}

void GameCipherKey::reset() {
    std::lock_guard lock(g_mutex);
    g_pair.reset();
}
