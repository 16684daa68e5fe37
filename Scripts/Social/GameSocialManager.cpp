/*
 * Creates the single games-service platform through the framework's manager and answers sign-in
 * questions about it. initialize() sets up the platform before it installs the manager as the
 * leaderboard service, and the state queries walk m_activePlatforms, so until that set-up they
 * find no platform.
 */
#include "Scripts/Social/GameSocialManager.h"

#include <algorithm>

#include "Scripts/Social/GameSocialApple.h"
#include "Scripts/Social/GameSocialGoogle.h"

void GameSocialManager::initialize() {
    initActivePlatforms();
    // The check keeps a repeated initialize() from installing the service twice, as the early
    // return does for the platform.
    if (!m_leaderboard.installed()) m_leaderboard.install(this);
}

void GameSocialManager::initActivePlatforms() {
    if (existPlatform(Corvex::ePlatform::Google)) return;  // a second start-up keeps the one platform
    m_activePlatforms.push_back(Corvex::ePlatform::Google);
    createPlatform<GameSocialGoogle>([](bool, bool) {});
}

std::vector<Corvex::ePlatform> GameSocialManager::getLoggedInPlatforms() const {
    std::vector<Corvex::ePlatform> loggedIn;
    for (auto kind : m_activePlatforms)
        if (isLoggedIn(kind)) loggedIn.push_back(kind);
    return loggedIn;
}

bool GameSocialManager::isLogining() const {
    return std::any_of(m_activePlatforms.begin(), m_activePlatforms.end(),
                       [this](Corvex::ePlatform kind) { return isLogining(kind); });
}

// A null platform counts as not signing in, as does a kind other than these two.
bool GameSocialManager::isLogining(Corvex::ePlatform kind) const {
    if (kind == Corvex::ePlatform::Google) {
        auto* google = getPlatform<GameSocialGoogle>(kind);
        return google && google->isLogining();
    }
    if (kind == Corvex::ePlatform::Apple) {
        auto* apple = getPlatform<GameSocialApple>(kind);
        return apple && apple->isLogining();
    }
    return false;
}

void GameSocialManager::setLeaderboard(long long caughtFishCount) { (void)caughtFishCount; }
