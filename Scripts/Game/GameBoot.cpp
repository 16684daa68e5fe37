#include "Scripts/Game/GameBoot.h"

#include <exception>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Msg/GameMsgManager.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Settings/DebugSettings.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/User/User.h"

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
    if (!tablesLoaded) return false;

    if (auto* schedulers = GameSchedulerManager::instance()) schedulers->Initialize();
    if (auto* messages = GameMsgManager::instance()) messages->initialize();

    // The player: every stored record in, module defaults for the rest; a first start writes them all.
    const bool firstStart = UserDataSerializer::isDataEmpty();
    UserDataSerializer serializer;
    serializer.readAllData();
    User& user = User::instance();
    user.initialize();
    user.deserialize(serializer, false);
    if (firstStart) user.saveAll();
    return true;
}

void GameBoot::start() {
    boot(m_tablesLoaded);
    m_booted = true;
}
