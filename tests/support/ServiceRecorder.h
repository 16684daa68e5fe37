#pragma once
// A recorder of the platform services for tests: while it lives it is installed in GameServices for sound,
// analytics, the leaderboard and the ads manager, and keeps every call. The shipped game installs the real
// services instead and records nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Services/GameServices.h"

namespace TestSupport {

class ServiceRecorder : public ISoundService,
                        public IAnalyticsService,
                        public ILeaderboardService,
                        public IAdsService {
public:
    struct AnalyticsEvent {
        std::string name;
        std::string parameterName;  // empty for an event without a parameter
        std::string parameterValue;
        bool operator==(const AnalyticsEvent&) const = default;
    };
    struct UpgradeProperty {
        std::string name;
        int level = 0;
        bool operator==(const UpgradeProperty&) const = default;
    };
    struct Record {
        std::vector<AnalyticsEvent> events;
        std::vector<UpgradeProperty> upgradeProperties;
        std::vector<int64_t> goldProperties;
        std::vector<int64_t> caughtFishProperties;
        std::vector<long long> leaderboard;
        std::vector<SoundPlay> sounds;
        std::vector<bool> bgm;
        std::vector<bool> se;
        std::vector<bool> pausedAll;  // true: pauseAll, false: unPauseAll
        std::vector<bool> noAds;
    };

    ServiceRecorder();

    const Record& record() const { return m_record; }
    void clear() { m_record = {}; }

    void play(const SoundPlay& play) override { m_record.sounds.push_back(play); }
    void setActiveBgm(bool active) override { m_record.bgm.push_back(active); }
    void setActiveSE(bool active) override { m_record.se.push_back(active); }
    void pauseAll() override { m_record.pausedAll.push_back(true); }
    void unPauseAll() override { m_record.pausedAll.push_back(false); }
    void logEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
    void setUserPropertyGold(int64_t gold) override { m_record.goldProperties.push_back(gold); }
    void setUserPropertyCaughtFish(int64_t count) override { m_record.caughtFishProperties.push_back(count); }
    void setUserPropertyUpgrade(std::string_view propertyName, int level) override;
    void setLeaderboard(long long caughtFishCount) override { m_record.leaderboard.push_back(caughtFishCount); }
    void setNoAds(bool noAds) override { m_record.noAds.push_back(noAds); }

private:
    Record m_record;
    ScopedService<ISoundService> m_sound{this};
    ScopedService<IAnalyticsService> m_analytics{this};
    ScopedService<ILeaderboardService> m_leaderboard{this};
    ScopedService<IAdsService> m_ads{this};
};

}  // namespace TestSupport
