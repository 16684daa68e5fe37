/*
 * Sets up the screen, the settings and the notification channel in one pass, then hands control to
 * the logo scene. That last step waits for analytics: it runs at once when the service is already
 * up, otherwise from the callback given to its initialize.
 */
#include "Scripts/Scenes/StartScene.h"

#include <memory>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Paths.h"
#include "Scripts/Analytics/AnalyticsManager.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Settings/LanguageHelper.h"
#include "Scripts/Notification/NotificationManager.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Settings/DebugSettings.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/UI/GameUIManager.h"

void StartScene::initialize() {
    GameScene::initialize();
    Corvex::Console::trace("PersistentDataPath : {0}", Engine::Paths::dataDir());
    Engine::Application::setNeverSleep(true);
    Engine::Application::setTargetFrameRate(60);
    Engine::Application::setMultiTouchEnabled(false);

    GameSettings::instance().initialize();
    // Written after initialize, so the device language wins over whatever language the settings
    // came up with.
    GameSettings::instance().app().language = LanguageHelper::getDeviceLanguage();
    DebugSettings::instance().initialize();

    NotificationManager* notifications = NotificationManager::instance();
    // This scene can be entered again, for example from the map editor scene, so a manager already
    // set up is left alone.
    if (!notifications->isInitialized()) notifications->initialize({NotificationManager::defaultChannel()});

    // The continuation runs once the service's check has answered, well or not.
    if (AnalyticsManager::initialized()) onAnalyticsReady();
    else AnalyticsManager::initialize([] { onAnalyticsReady(); });
}

// Static, and called from a lambda that captures nothing, so a late analytics answer does not
// depend on this scene object.
void StartScene::onAnalyticsReady() {
    // The sign-in, vibration and cross-promotion layers come up in the logo scene's sign-in step and with
    // their own services.
    GameUIManager::instance()->Dispose();
    GameSceneManager::instance()->loadScene(std::string(eScene::Logo), std::make_shared<GameLoadSceneData>());
}
