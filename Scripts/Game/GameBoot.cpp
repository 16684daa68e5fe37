#include "Scripts/Game/GameBoot.h"

#include <exception>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Storage/Preferences.h"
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

    tablesLoaded = loadTables();
    if (!tablesLoaded) {
        Corvex::Console::error(Corvex::FormatArg("Boot failed: no data tables; the player is not loaded"));
        return false;
    }

    if (auto* schedulers = GameSchedulerManager::instance()) schedulers->Initialize();
    if (auto* messages = GameMsgManager::instance()) messages->initialize();

    return loadPlayer();
}

bool GameBoot::loadTables() {
    // Passing through start-up again (a reload, a cloud load) finds them in place.
    GameTableManager& tables = GameTableManager::instance();
    if (tables.isLoaded()) return true;
    try {
        tables.initialize(nullptr);
    } catch (const std::exception& e) {
        Corvex::Console::error("The data tables could not be loaded: {0}", std::string(e.what()));
    }
    return tables.isLoaded();
}

bool GameBoot::loadPlayer() {
    // The player: every stored record in, module defaults for the rest. Whatever the store lacks (a first
    // start, or one killed half-way) is written at once, in one transaction.
    Engine::Preferences& preferences = Engine::Preferences::shared();
    Engine::Preferences::Batch batch(preferences);
    UserDataSerializer serializer;
    if (!serializer.readAllData())
        Corvex::Console::error(Corvex::FormatArg("Boot: some saved records could not be read; they are kept and defaults are used"));
    User& user = User::instance();
    if (!user.isInitialized()) user.initialize();
    user.deserialize(serializer, false);
    user.saveMissing(preferences);
    if (!batch.commit()) {
        Corvex::Console::error(Corvex::FormatArg("Boot: the player's records could not be written"));
        return false;
    }
    return true;
}

void GameBoot::start() {
    m_booted = boot(m_tablesLoaded);
    if (!m_booted) Corvex::Console::error(Corvex::FormatArg("The game could not start: see the errors above"));
}
