/*
 * Brings up analytics, notifications and sound for the run, asking each manager first whether it
 * is initialized and leaving it alone if it is.
 */
#include "Scripts/Game/PlatformServices.h"

#include "Scripts/Analytics/AnalyticsManager.h"
#include "Scripts/Notification/NotificationManager.h"
#include "Scripts/Sound/SoundManager.h"

class AnalyticsManagerServiceHolder {
public:
    AnalyticsManager::Service service;
};

PlatformServices::PlatformServices() : m_analytics(std::make_unique<AnalyticsManagerServiceHolder>()) {}

// Defined here because the unique_ptr's delete needs the complete holder type, which the header
// only declares.
PlatformServices::~PlatformServices() = default;

void PlatformServices::start() {
    if (!AnalyticsManager::initialized()) AnalyticsManager::initialize(nullptr);
    if (!NotificationManager::instance()->isInitialized())
        NotificationManager::instance()->initialize({NotificationManager::defaultChannel()});
    // The sound manager with its two holders, unless a scene has made it already.
    SoundManager* sound = SoundManager::instance();
    if (sound && !sound->isInitialized()) {
        // Both holders are filled before initialize() runs, and one that is already set is kept
        // rather than replaced.
        if (!sound->m_bgmHolder.get())
            sound->m_bgmHolder = Engine::Ref<Engine::Object>(Engine::Object::create("BgmHolder", sound->object()));
        if (!sound->m_seHolder.get())
            sound->m_seHolder = Engine::Ref<Engine::Object>(Engine::Object::create("SEHolder", sound->object()));
        sound->initialize();
    }
}
