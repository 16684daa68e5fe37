/*
 * Opens the leaderboard and achievement pages of this platform, logging in first when needed, and
 * sets up guest users. Both page calls meet in showPage(), which answers through the callback with
 * the reason when it cannot go on. m_isLogining keeps a second request from starting another login
 * while one is running. Cloud saves are refused at once.
 */
#include "Scripts/Social/GameSocialApple.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemHelper.h"
#include "Engine/Core/Random.h"

void GameSocialApple::initialize(InitCallback callback) {
    (void)callback;
    Corvex::Console::trace("GameSocialApple config");
}

void GameSocialApple::setNotLoginPlatformUser() {
    const int id = Engine::Random::range(10000000, 100000000);
    const std::string name = "A-Guest" + std::to_string(Engine::Random::range(1000, 10000));
    setUser(std::make_shared<Corvex::SocialUser>(type(), std::to_string(id), name, std::string(), false));
}

void GameSocialApple::showLeaderboardUI(ShowCallback callback) { showPage(true, std::move(callback)); }

void GameSocialApple::showAchievementsUI(ShowCallback callback) { showPage(false, std::move(callback)); }

void GameSocialApple::showPage(bool leaderboard, ShowCallback callback) {
    auto show = [leaderboard](GameSocialApple& platform) {
        // The qualified name reaches the framework's page; this class's own method of that name
        // leads back into showPage().
        if (leaderboard) platform.SocialGoogleApple::showLeaderboardUI();
        else platform.SocialGoogleApple::showAchievementsUI();
        platform.m_isShowing = true;
    };
    if (!Corvex::SystemHelper::isInternetReachable()) {
        if (callback) callback(eSocialResult::InternetReachable);
        return;
    }
    // Tested before the running-login flag, so a logged-in user gets the page straight away.
    if (isLoggedIn()) {
        show(*this);
        if (callback) callback(eSocialResult::Success);
        return;
    }
    if (m_isLogining) {
        if (callback) callback(eSocialResult::Loading);
        return;
    }
    m_isLogining = true;
    // The login may answer after this object is gone, so the lambda holds a Ref and checks it
    // instead of capturing this. In that case the caller's callback is not run.
    Engine::Ref<GameSocialApple> me(this);
    login([me, callback, show](bool success, const std::optional<std::string>&) {
        auto* platform = me.get();
        if (!platform) return;
        // Lowered before the callback runs, so a callback that asks for a page again is not told
        // Loading.
        platform->m_isLogining = false;
        if (success) show(*platform);
        if (callback) callback(success ? eSocialResult::Success : eSocialResult::Fail);
    });
}

void GameSocialApple::saveToCloud(ResultCallback callback) {
    // Answers immediately, so a caller waiting for a result is not left hanging.
    if (callback) callback(eSocialResult::Fail, "NotSupported");
}

void GameSocialApple::loadFromCloud(ResultCallback callback, std::function<void()> cancelCallback) {
    (void)cancelCallback;
    if (callback) callback(eSocialResult::Fail, "NotSupported");
}
