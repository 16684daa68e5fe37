#pragma once
// The games-service platform of the other store. The game never creates it; it is kept complete so the
// social manager can answer for it. Its cloud save is not offered there: the cloud calls answer Fail.
#include <functional>
#include <string>

#include "Corvex/Social/SocialGoogleApple.h"
#include "Scripts/Social/eSocialResult.h"

class GameSocialApple : public Corvex::SocialApple {
public:
    using ResultCallback = std::function<void(eSocialResult result, const std::string& text)>;
    using ShowCallback = std::function<void(eSocialResult result)>;

    void initialize(InitCallback callback) override;

    void showLeaderboardUI(ShowCallback callback);
    void showAchievementsUI(ShowCallback callback);
    void saveToCloud(ResultCallback callback);
    void loadFromCloud(ResultCallback callback, std::function<void()> cancelCallback);
    void setLeaderboard(long long caughtFishCount) { (void)caughtFishCount; }
    void setAchievementCaughtFishCount() {}
    void setAchievementCaughtFish(int fishId) { (void)fishId; }

    bool isLogining() const { return m_isLogining; }
    bool isShowing() const { return m_isShowing; }

protected:
    void setNotLoginPlatformUser() override;
    std::string getUserImageUrl() const override { return std::string(); }

private:
    void showPage(bool leaderboard, ShowCallback callback);

    bool m_isLogining = false;
    bool m_isShowing = false;
};
