/*
 * Routes sign-in, friends, scores and achievements to the games service and turns its answers into
 * users held by the base class. Login sets either the service's local user or a guest, and a
 * successful login answers only after the picture step has reported. The login and friend answers
 * hold a Ref to the platform and test it first, since the platform may be destroyed while the
 * service works.
 */
#include "Corvex/Social/SocialGoogleApple.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SceneObjectHelper.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Services/GamesService.h"
#include "Engine/Storage/DataFiles.h"

namespace Corvex {

namespace {
// A friend's picture from the data folder; none when there is none or it does not decode.
std::shared_ptr<Engine::Texture2D> pictureOf(const std::string& file) {
    if (file.empty()) return nullptr;
    auto bytes = Engine::DataFiles::readBytes(file);
    if (!bytes) return nullptr;
    return SceneObjectHelper::textureFromPng(Engine::ByteView(bytes->data(), bytes->size()), file);
}
}  // namespace

bool SocialGoogleApple::isLoggedIn() const { return Engine::GamesService::instance().isAuthenticated(); }

void SocialGoogleApple::initialize(InitCallback callback) { (void)callback; }

void SocialGoogleApple::setPlatformUser() {
    const auto& service = Engine::GamesService::instance();
    setUser(std::make_shared<SocialUser>(type(), service.localUserId(), service.localUserName(), getUserImageUrl(), false));
}

void SocialGoogleApple::setNotLoginPlatformUser() {
    // The range starts at 10000000, so the id has eight digits without padding. The guest does not
    // count as signed in: isLoggedIn still asks the service.
    const int id = Engine::Random::range(10000000, 100000000);
    setUser(std::make_shared<SocialUser>(type(), std::to_string(id), "Guest", std::string(), false));
}

void SocialGoogleApple::login(LoginCallback callback) {
    Console::trace("Social Authenticate");
    Engine::Ref<SocialGoogleApple> self(this);
    Engine::GamesService::instance().authenticate([self, callback](bool isSuccess, const std::string& error) {
        Console::trace("Social Authenticate success {0}", isSuccess);
        auto* platform = self.get();
        // Once the platform is gone, the caller's callback is not called either.
        if (!platform) return;
        if (!isSuccess) {
            platform->setNotLoginPlatformUser();
            if (callback) callback(false, error);
            return;
        }
        platform->setPlatformUser();
        // The answer waits for the picture step's final report, whatever it found.
        platform->downloadProfilePhoto(platform->user(), platform,
                                       [callback](const UserPtr&, int curCount, int, float) {
                                           // Progress reports carry curCount 0 and are passed
                                           // over; a final report carries the 1 set by
                                           // downloadProfilePhoto. With the empty default of
                                           // getUserImageUrl the picture step reports no user, and
                                           // the login still answers true.
                                           if (curCount != 0 && callback) callback(true, std::nullopt);
                                       });
    });
}

void SocialGoogleApple::getFriends(int limitCount, FriendsCallback callback) {
    (void)limitCount;  // the service gives the whole list
    Engine::Ref<SocialGoogleApple> self(this);
    Engine::GamesService::instance().loadFriends([self, callback](bool ok) {
        auto* platform = self.get();
        if (!platform) return;
        if (ok) {
            std::vector<UserPtr> friends;
            std::vector<std::string> names;
            for (const auto& f : Engine::GamesService::instance().friends()) {
                auto user = std::make_shared<SocialUser>(platform->type(), f.id, f.userName, std::string(), false);
                // A friend whose picture cannot be read gets a null texture and is still listed.
                user->setProfilePhotoTexture2D(pictureOf(f.pictureFile));
                friends.push_back(std::move(user));
                // Names are added in step with users, because SocialPlatform finds a position by
                // name and uses it to index the users.
                names.push_back(f.userName);
            }
            platform->setFriends(std::move(friends), std::move(names));
        }
        // Runs after setFriends, so the callback can already read the new list. On failure the
        // stored list is left as it was.
        if (callback) callback(ok);
    });
}

void SocialGoogleApple::downloadFriendProfilePhotos(Engine::Component* caller, int downloadCount, PhotoCallback callback) {
    (void)caller;
    (void)downloadCount;
    if (callback) callback(nullptr, 1, 1, 1.0f);
}

void SocialGoogleApple::showLeaderboardUI() { Engine::GamesService::instance().showLeaderboardUI(); }

void SocialGoogleApple::showAchievementsUI() { Engine::GamesService::instance().showAchievementsUI(); }

void SocialGoogleApple::setAchievement(const std::string& achievementId, double progress, ReportCallback callback) {
    // The wrapper allows an empty callback and captures no platform, so it does not depend on this
    // object still existing.
    Engine::GamesService::instance().reportProgress(achievementId, progress, [callback](bool ok) {
        if (callback) callback(ok);
    });
}

void SocialGoogleApple::setLeaderboard(int64_t score, const std::string& board, ReportCallback callback) {
    Engine::GamesService::instance().reportScore(score, board, [callback](bool ok) {
        if (callback) callback(ok);
    });
}

}  // namespace Corvex
