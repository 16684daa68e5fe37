/*
 * Starts analytics and the default notification channel, each only if its manager is not
 * initialized yet.
 */
#include "Scripts/Game/Services/PlatformServices.h"

#include "Scripts/Analytics/AnalyticsManager.h"
#include "Scripts/Notification/NotificationManager.h"

class AnalyticsManagerServiceHolder {
public:
    AnalyticsManager::Service service;
};

PlatformServices::PlatformServices() : m_analytics(std::make_unique<AnalyticsManagerServiceHolder>()) {}

// Defaulted here, where the holder is a complete type that the unique_ptr can delete.
PlatformServices::~PlatformServices() = default;

void PlatformServices::start() {
    if (!AnalyticsManager::initialized()) AnalyticsManager::initialize(nullptr);
    if (!NotificationManager::instance()->isInitialized())
        NotificationManager::instance()->initialize({NotificationManager::defaultChannel()});
}
