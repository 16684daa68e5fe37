#pragma once
// A social platform on the device's games service: sign-in of the local player, friends, leaderboards and
// achievements. SocialGoogle and SocialApple are this platform under their own kinds.
#include <cstdint>
#include <functional>
#include <string>

#include "Corvex/Social/SocialPlatform.h"

namespace Corvex {

class SocialGoogleApple : public SocialPlatform {
public:
    using ReportCallback = std::function<void(bool ok)>;

    bool isLoggedIn() const override;
    // The service needs no set-up: nothing is kept or called.
    void initialize(InitCallback callback) override;
    void login(LoginCallback callback) override;
    void getFriends(int limitCount, FriendsCallback callback) override;
    // Pictures come with the friend list; answers (none, 1, 1, 1) at once.
    void downloadFriendProfilePhotos(Engine::Component* caller, int downloadCount, PhotoCallback callback) override;

    void showLeaderboardUI();
    void showAchievementsUI();
    void setAchievement(const std::string& achievementId, double progress, ReportCallback callback);
    void setLeaderboard(int64_t score, const std::string& board, ReportCallback callback);

protected:
    virtual void setPlatformUser();
    virtual void setNotLoginPlatformUser();
    virtual std::string getUserImageUrl() const { return std::string(); }
};

class SocialGoogle : public SocialGoogleApple {
public:
    ePlatform type() const override { return ePlatform::Google; }
};

class SocialApple : public SocialGoogleApple {
public:
    ePlatform type() const override { return ePlatform::Apple; }
};

}  // namespace Corvex
