/*
 * Returns process-wide state to its starting point so that the game can be set up again within the
 * same process. The shared library is reset first, then the game's own statics, and the signal
 * fires last, so its listeners run after those resets.
 */
#include "Scripts/Game/GameProcessState.h"

#include "Corvex/ProcessState.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Analytics/AnalyticsManager.h"
#include "Scripts/Constant/GameCipherKey.h"
#include "Scripts/Fishing/FishingAssets.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Services/GameRemoteConfig.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"

void resetGameProcessState() {
    Corvex::resetProcessState();
    GameCipherKey::reset();
    GameRemoteConfig::clear();
    AnalyticsManager::reset();
    FishingAssets::reset();
    // Null brings back the game's own notifications and, below, its own pause modules.
    GameManager::installNotifications(nullptr);
    GameManager::installPauseModules(nullptr);
    GameTableManager::setRodLevelSource({});
    HudSupport::setPlayerIdleQuery({});
    GameAdsManager::isForcedSet = true;
    // Asks first whether a User exists, so there is no instance() call merely to reset one.
    if (User::initialized()) User::instance().resetInitialized();
    gameProcessResetting().invoke();
}

Engine::Signal<>& gameProcessResetting() {
    // Never destroyed: a connection may go during static destruction.
    static auto* signal = new Engine::Signal<>();
    return *signal;
}
