// Every settings kind's reading, instantiated in one place so that the settings headers stay free of the
// JSON library. A new settings kind is added here (a missing one fails to link).
#include "Scripts/Settings/DebugSettings.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Settings/SettingsAssetLoad.h"
#include "Scripts/Settings/TossDebugSettings.h"
#include "Scripts/Settings/TossSettings.h"

template class SettingsAsset<DebugSettings>;
template class SettingsAsset<GameSettings>;
template class SettingsAsset<TossDebugSettings>;
template class SettingsAsset<TossSettings>;
