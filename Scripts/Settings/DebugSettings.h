#pragma once
// Debug switches ("Settings/DebugSettings"): debug mode and the log level applied at start-up.
#include <optional>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Scripts/Settings/SettingsAsset.h"

class DebugSettings : public SettingsAsset<DebugSettings> {
public:
    static constexpr const char* kPath = "Settings/DebugSettings";

    struct Console {
        Corvex::Console::eLevel m_level = Corvex::Console::eLevel::Off;
        int customLevel = -1;  // used when 0 or more
        int level() const { return customLevel >= 0 ? customLevel : static_cast<int>(m_level); }
        TIDECREST_JSON_FIELDS(Console, m_level, customLevel)
    };

    // The server request layer's switches as the asset stores them.
    struct RealServer {
        struct Crypt {
            std::string iv;
            std::string key;
            TIDECREST_JSON_FIELDS(Crypt, iv, key)
        };
        std::optional<Crypt> m_crypt;
        bool m_isCrypt = false;
        bool m_isHttps = false;
        bool m_isHttpsAsync = true;
        TIDECREST_JSON_FIELDS(RealServer, m_crypt, m_isCrypt, m_isHttps, m_isHttpsAsync)
    };

    // In debug mode sets the console level; otherwise turns the engine log and the console off.
    void initialize() const;

    bool isDebugMode() const { return m_isDebugMode; }
    const Console& console() const { return m_console; }
    const RealServer& realServer() const { return m_realServer; }

    bool m_isDebugMode = false;
    Console m_console;
    RealServer m_realServer;
    TIDECREST_JSON_FIELDS(DebugSettings, m_isDebugMode, m_console, m_realServer)
};
