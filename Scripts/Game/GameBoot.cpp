#include "Scripts/Game/GameBoot.h"

#include <exception>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Settings/DebugSettings.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/GameTableManager.h"

bool GameBoot::boot(bool& tablesLoaded) {
    // Settings first: the debug settings set the console level for everything after them.
    GameSettings::instance().initialize();
    DebugSettings::instance().initialize();
    if (LocalManager* local = LocalManager::instance()) local->initialize();
    tablesLoaded = false;
    try {
        GameTableManager::instance().initialize(nullptr);
        tablesLoaded = GameTableManager::instance().isLoaded();
    } catch (const std::exception& e) {
        // A table asset that is missing or broken stops the tables, not the game.
        Corvex::Console::error("Failed load tables : {0}", std::string(e.what()));
    }
    return tablesLoaded;
}

void GameBoot::start() {
    boot(m_tablesLoaded);
    m_booted = true;
}
