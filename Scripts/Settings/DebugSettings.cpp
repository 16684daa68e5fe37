#include "Scripts/Settings/DebugSettings.h"

#include "Engine/Core/Log.h"

void DebugSettings::initialize() const {
    if (m_isDebugMode) {
        Corvex::Console::setLevel(m_console.level());
        return;
    }
    Engine::Log::setEnabled(false);
    Corvex::Console::setLevel(Corvex::Console::eLevel::Off);
}
