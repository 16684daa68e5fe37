#pragma once
// The two stores of the cloud database, as types for typed tests: each fills in the settings of a fresh,
// empty store for one test. The Redis one uses the test program's own redis-server; when that cannot
// start, `prepare` fails with the reason (the tests fail, they do not skip).
#include <string>

#include "Engine/Net/CloudDatabaseSettings.h"

namespace TestSupport {

struct SqliteStore {
    static bool prepare(Engine::CloudDatabaseSettings& settings, const std::string& dir, std::string& error);
};

// Its rules (the settings' own at the time) are installed, as the operator would.
struct RedisStore {
    static bool prepare(Engine::CloudDatabaseSettings& settings, const std::string& dir, std::string& error);
};

// What the operator does on a Redis server (tidecrest-data cloud-rules --install): puts the settings' rules
// there. The embedded file takes its client's rules by itself, so nothing is done for it.
bool installRules(const Engine::CloudDatabaseSettings& settings, std::string& error);

// Names the typed cases after the store ("Sqlite", "Redis").
struct CloudStoreNames {
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, SqliteStore> ? "Sqlite" : "Redis";
    }
};

}  // namespace TestSupport
