#pragma once
// The real platform services of the shipped game, installed in GameServices for as long as this object
// lives (the game host keeps one for the run). The sound and ads managers install themselves when the
// scenes create them. start() starts the analytics and remote configuration, the notification channel and
// the sound manager (each only when a scene has not done so already).
#include <memory>

class AnalyticsManagerServiceHolder;

class PlatformServices {
public:
    PlatformServices();
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    void start();

private:
    std::unique_ptr<AnalyticsManagerServiceHolder> m_analytics;
};
