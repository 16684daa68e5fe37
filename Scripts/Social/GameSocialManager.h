#pragma once
// The game's social manager: one platform, the games service (GameSocialGoogle). Its leaderboard and
// achievement entry points are empty on purpose, so the callers of the game reach nothing; it answers the
// registry's leaderboard slot once initialised.
#include <vector>

#include "Corvex/Social/SocialManager.h"
#include "Scripts/Services/PlatformServiceInterfaces.h"
#include "Corvex/Pattern/ServiceSlot.h"

class GameSocialManager : public Corvex::SocialManager<GameSocialManager>, public ILeaderboardService {
public:
    void initialize();
    void initActivePlatforms();

    std::vector<Corvex::ePlatform> getLoggedInPlatforms() const;
    int getLoggedInCount() const { return static_cast<int>(getLoggedInPlatforms().size()); }
    bool isAllLoggedIn() const { return getLoggedInCount() == static_cast<int>(m_activePlatforms.size()); }
    bool isLogining() const;
    bool isLogining(Corvex::ePlatform kind) const;
    const std::vector<Corvex::ePlatform>& activePlatforms() const { return m_activePlatforms; }

    void setLeaderboard(long long caughtFishCount) override;
    void setAchievementCaughtFishCount() {}
    void setAchievementCaughtFish(int fishId) { (void)fishId; }
    void showLeaderboardUI() {}
    void showAchievementsUI() {}

private:
    std::vector<Corvex::ePlatform> m_activePlatforms;
    ScopedService<ILeaderboardService> m_leaderboard;
};
