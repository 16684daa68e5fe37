#pragma once
// The game's games-service platform: sign-in (the framework's) and the one saved game per player, which
// holds the whole player model as the save store's cloud blob. Every caller of a cloud operation gets
// exactly one answer: a request that meets another step still running answers Loading at once.
#include <cstdint>
#include <functional>
#include <string>

#include "Corvex/Social/SocialGoogleApple.h"
#include "Engine/Services/SavedGames.h"
#include "Scripts/Social/eSocialResult.h"

class GameSocialGoogle : public Corvex::SocialGoogle {
public:
    static constexpr const char* SaveFileName = "TidecrestData_001";

    using ResultCallback = std::function<void(eSocialResult result, const std::string& text)>;
    using TimeCallback = std::function<void(int64_t ticks)>;
    using ExistCallback = std::function<void(bool exist)>;
    using ShowCallback = std::function<void(eSocialResult result)>;

    void initialize(InitCallback callback) override;

    void saveToCloud(ResultCallback callback);
    void loadFromCloud(ResultCallback callback, std::function<void()> cancelCallback);
    void getSavedDataTime(TimeCallback callback);
    void existData(ExistCallback callback);

    void showLeaderboardUI(ShowCallback callback);
    void showAchievementsUI(ShowCallback callback);
    void setLeaderboard(int64_t caughtFishCount);
    void setAchievementCaughtFishCount();
    void setAchievementCaughtFish(int fishId);

    bool isLogining() const { return m_isLogining; }
    // The games-service leaderboard of the caught-fish count (a setting of the game's registration).
    void setLeaderboardId(std::string id) { m_leaderboardId = std::move(id); }

protected:
    void setNotLoginPlatformUser() override;
    std::string getUserImageUrl() const override { return std::string(); }

private:
    void openForSave(ResultCallback callback);
    void loadWork(ResultCallback callback, std::function<void()> cancelCallback);
    void askLoad(int64_t ticks, ResultCallback callback, std::function<void()> cancelCallback);
    void openForLoad(ResultCallback callback);
    void showPage(bool leaderboard, ShowCallback callback);
    Engine::Ref<GameSocialGoogle> self() { return Engine::Ref<GameSocialGoogle>(this); }

    ResultCallback m_callback;
    bool m_isLogining = false;
    std::string m_leaderboardId = "leaderboard_caught_fish";
};
