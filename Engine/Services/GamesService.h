#pragma once
// The device's games service (sign-in of the local player, friends, leaderboards, achievements).
// On Linux it signs in a local player, keeps scores and achievement progress in the data folder, and
// answers through the service dispatcher one frame later. Tests can make it refuse.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

struct GamesServiceFriend {
    std::string id;
    std::string userName;
    std::string pictureFile;  // a picture in the data folder, may be empty
};

class GamesService {
public:
    using AuthCallback = std::function<void(bool success, const std::string& error)>;
    using BoolCallback = std::function<void(bool ok)>;

    static GamesService& instance();

    void authenticate(AuthCallback callback);
    void signOut();
    bool isAuthenticated() const { return m_authenticated; }
    const std::string& localUserId() const { return m_userId; }
    const std::string& localUserName() const { return m_userName; }

    void loadFriends(BoolCallback callback);
    const std::vector<GamesServiceFriend>& friends() const { return m_friends; }

    void reportProgress(const std::string& achievementId, double progress, BoolCallback callback);
    void reportScore(int64_t score, const std::string& board, BoolCallback callback);
    double achievementProgress(const std::string& achievementId) const;
    int64_t bestScore(const std::string& board) const;
    // The service's own screens: recorded (there is no service overlay on this machine).
    void showLeaderboardUI();
    void showAchievementsUI();
    int leaderboardUIShown() const { return m_leaderboardShown; }
    int achievementsUIShown() const { return m_achievementsShown; }

    // Switches for tests and offline runs.
    void setLocalUser(std::string id, std::string name);
    void setFriends(std::vector<GamesServiceFriend> friends);
    void failSignIn(std::string error);  // an empty text signs in normally again
    void failReports(bool fail) { m_failReports = fail; }
    // Forget everything (tests); the kept file is left alone.
    void reset();

private:
    GamesService();
    void load();
    void save() const;
    std::string storeFile() const;

    bool m_authenticated = false;
    std::string m_userId;
    std::string m_userName;
    std::string m_signInError;
    bool m_failReports = false;
    std::vector<GamesServiceFriend> m_friends;
    std::vector<GamesServiceFriend> m_configuredFriends;
    std::map<std::string, double> m_achievements;
    std::map<std::string, int64_t> m_scores;
    int m_leaderboardShown = 0;
    int m_achievementsShown = 0;
    bool m_loaded = false;
};

}  // namespace Engine
