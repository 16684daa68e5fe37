/*
 * Reads the budget when called and passes it to the inherited initialize overload.
 */
#include "Scripts/Msg/GameMsgManager.h"

#include "Scripts/Settings/GameSettings.h"

void GameMsgManager::initialize() { initialize(GameSettings::instance().msg().oneTimeProcessCount); }
