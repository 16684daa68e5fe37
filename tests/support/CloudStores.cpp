/*
 * Fills in cloud database settings so that one test gets a store of its own: SQLite by files in
 * the test's folder, Redis by a key prefix on a shared server.
 */
#include "tests/support/CloudStores.h"

#include <atomic>

#include <unistd.h>

#include "Engine/Net/RedisCloudDbBackend.h"
#include "tests/support/RedisServer.h"

namespace TestSupport {

bool SqliteStore::prepare(Engine::CloudDatabaseSettings& settings, const std::string& dir, std::string&) {
    settings.m_backend = "sqlite";
    settings.m_sqliteFile = dir + "/cloud.sqlite";
    settings.m_cacheFile = dir + "/cloud-cache.json";
    return true;
}

bool RedisStore::prepare(Engine::CloudDatabaseSettings& settings, const std::string& dir, std::string& error) {
    RedisServer& server = RedisServer::shared(error);
    if (!server.running()) return false;
    static std::atomic<int> counter{0};
    settings.m_backend = server.url();
    // Each test its own keys on the shared server.
    settings.m_keyPrefix = "test" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    settings.m_cacheFile = dir + "/cloud-cache.json";
    // Comes last because it connects with the backend and prefix set above.
    return installRules(settings, error);
}

bool installRules(const Engine::CloudDatabaseSettings& settings, std::string& error) {
    if (!settings.isRedis()) return true;
    Engine::RedisCloudDbBackend store(settings.m_backend, settings.m_keyPrefix, settings.m_timeoutSeconds);
    return store.installRules(settings.m_rules, error);
}

}  // namespace TestSupport
