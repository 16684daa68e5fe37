#pragma once
// Settings of the cloud database ("Settings/CloudDatabaseSettings"); a missing file or member keeps the
// default, a bad member is logged and keeps it too.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Net/CloudDbRules.h"

namespace Engine {

struct CloudDatabaseSettings {
    // "sqlite" (the embedded file) or "redis://host:port".
    std::string m_backend = "sqlite";
    // The embedded file; a relative name is inside the data folder.
    std::string m_sqliteFile = "clouddb.sqlite";
    // Prefix of the Redis keys, so several games or test runs can share one server.
    std::string m_keyPrefix = "tidecrest";
    // How long a request waits for the store (a busy file, a slow server).
    double m_timeoutSeconds = 5.0;
    // The local copy kept while persistence is on; a relative name is inside the data folder.
    std::string m_cacheFile = "clouddb-cache.json";
    // Rules the store checks on every write. The embedded file takes them on opening; a Redis server gets
    // them only from the operator (`tidecrest-data cloud-rules --install`), and a client writes there only
    // while the server holds exactly these.
    std::vector<CloudDbListRule> m_rules;
    // The operator's tools (and tests standing in for the season's server side): writes are not held to the
    // rules and rules are neither installed nor checked. Never read from the settings file.
    bool m_operator = false;

    static CloudDatabaseSettings load();
    static CloudDatabaseSettings fromJson(const nlohmann::json& json);
    bool isRedis() const { return m_backend.rfind("redis://", 0) == 0; }
};

}  // namespace Engine
