/*
 * Keeps one address per sign-in server and the choice between them, read from JSON over the
 * defaults below.
 */
#pragma once
// The payments platform's sign-in server ("Settings/TossSettings"). Addresses come from the build.
#include <string>

#include "Scripts/Settings/SettingsAsset.h"

enum class eTossAuthServer : int { Local = 0, Development = 1, Production = 2 };

class TossSettings : public SettingsAsset<TossSettings> {
public:
    static constexpr const char* kPath = "Settings/TossSettings";

    struct AuthServer {
        // Development applies until the asset chooses another. The three addresses start empty, so
        // the asset has to supply at least the chosen one.
        eTossAuthServer server = eTossAuthServer::Development;
        std::string localUrl;
        std::string developmentUrl;
        std::string productionUrl;
        std::string getUrl() const;
        TIDECREST_JSON_FIELDS(AuthServer, server, localUrl, developmentUrl, productionUrl)
    };

    const AuthServer& authServer() const { return m_authServer; }

    AuthServer m_authServer;
    TIDECREST_JSON_FIELDS(TossSettings, m_authServer)
};
