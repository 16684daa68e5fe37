#include "Engine/ProcessState.h"

#include "Engine/Audio/AudioSettings.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "Engine/Net/CloudDatabase.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Services/AnalyticsService.h"
#include "Engine/Services/AndroidBridge.h"
#include "Engine/Services/Clipboard.h"
#include "Engine/Services/DebugOverlay.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/GamesService.h"
#include "Engine/Services/LocalNotifications.h"
#include "Engine/Services/RemoteConfig.h"
#include "Engine/Services/RuntimePlatform.h"
#include "Engine/Services/SavedGames.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Services/Vibrator.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/Culture.h"
#include "Engine/Time/TrustedClock.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Engine {

void resetProcessState() {
    // Scene and frame first: destroying the objects runs their components' teardown while the subsystems
    // they talk to still hold their state. Driver::reset clears routines, every object (the registries of
    // canvases, layout groups, culling groups and playing sounds empty with them), the frame's posted and
    // flush work and its non-engine hooks, scenes, time, the application flags and the screen.
    Driver::reset();
    TweenManager::reset();
    Input::reset();
    EventSystem::reset();
    LayoutRebuilder::reset();
    Physics::reset();
    RenderSettings::reset();
    SoftwareRenderer::clearOverlays();
    DebugOverlay::reset();
    AudioSettings::reset();
    Resources::clearCache();
    TemplateLoader::clearCache();
    ServiceDispatcher::clear();
    Clocks::setSource(nullptr);
    TrustedClock::reset();
    Culture::resetCurrent();
    RuntimePlatform::reset();
    Network::clearOverride();
    AndroidBridge::clearOpenedUrls();
    AndroidBridge::clearSharedFiles();
    Clipboard::reset();
    Vibrator::clearRequests();
    GamesService::instance().reset();
    LocalNotifications::instance().reset();
    AnalyticsService::instance().reset();
    RemoteConfig::instance().reset();
    AdNetwork::instance().reset();
    SavedGames::instance().reset();
    DeviceInfo::overrideLocale(std::nullopt);
    DeviceInfo::overrideDeviceIdentifier(std::nullopt);
    CloudDatabase::setShared(nullptr);
    Preferences::resetShared();
    Random::seed(kResetRandomSeed);
    Log::setEnabled(true);
    Log::setVerbose(true);
    Log::setFile("");
}

}  // namespace Engine
