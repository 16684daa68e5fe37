#include "Scripts/Settings/DebugSettings.h"

#include "Engine/Core/Log.h"

void DebugSettings::initialize() const {
    if (m_isDebugMode) {
        Engine::Log::setVerbose(true);
        Corvex::Console::setLevel(m_console.level());
        return;
    }
    // Outside debug mode only the chatty lines stop: warnings and errors (a damaged save, a full disk, a
    // second running game) are always written to standard error and the log file.
    Engine::Log::setVerbose(false);
    Corvex::Console::setLevel(Corvex::Console::eLevel::Warn);
}
