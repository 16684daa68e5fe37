/*
 * Holds one user and an optional friend list, and runs picture downloads as coroutines that report
 * through a callback. Derived platforms supply the data with setUser and setFriends; until a list
 * is set, adding, lookup and batch download have nothing to work on. The users and their names are
 * two parallel lists, so every change must keep them in step. A batch is one routine that starts a
 * separate download routine for one friend per frame.
 */
#include "Corvex/Social/SocialPlatform.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SceneObjectHelper.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Render/Texture2D.h"

namespace Corvex {

void SocialPlatform::initialize(InitCallback callback) {
    // Stored before initPlatform, so set-up that finishes inside that call already has a callback
    // to answer.
    m_initCallback = std::move(callback);
    if (!isInitialized()) {
        initPlatform();
        return;
    }
    if (m_initCallback) m_initCallback(true, isLoggedIn());
}

void SocialPlatform::login(LoginCallback callback) { m_loginCallback = std::move(callback); }

void SocialPlatform::getFriends(int limitCount, FriendsCallback callback) {
    (void)limitCount;
    (void)callback;
}

void SocialPlatform::getInvatableFriends(FriendsCallback callback) { (void)callback; }

void SocialPlatform::setUser(UserPtr user) {
    Console::trace("setUser");
    Console::check(user != nullptr, "user is null");
    Console::check(m_user == nullptr, "user is already set");
    m_user = std::move(user);
}

void SocialPlatform::setFriends(std::vector<UserPtr> friends, std::vector<std::string> freindNames) {
    Console::check(!m_friends.has_value(), "friends are already set");
    m_friends = std::move(friends);
    m_friendNames = std::move(freindNames);
}

void SocialPlatform::addFriend(const UserPtr& socialFriend, const std::string& friendName) {
    Console::check(m_friends.has_value(), "friends is null");
    if (!m_friends || !socialFriend) return;
    // The name alone decides: a user with a new id but a listed name is dropped.
    if (std::find(m_friendNames.begin(), m_friendNames.end(), friendName) != m_friendNames.end()) return;
    m_friends->push_back(socialFriend);
    m_friendNames.push_back(friendName);
}

void SocialPlatform::addFriend(ePlatform platform, const std::string& id, const std::string& name,
                               std::shared_ptr<Engine::Sprite> profilePhoto, bool isBot) {
    addFriend(std::make_shared<SocialUser>(platform, id, name, std::move(profilePhoto), isBot), name);
}

void SocialPlatform::forEachFriend(const std::function<void(const UserPtr&)>& callback) const {
    if (!m_friends || !callback) return;
    // The callback must not add friends: push_back may move the elements and invalidate this loop.
    for (const auto& f : *m_friends) callback(f);
}

SocialPlatform::UserPtr SocialPlatform::getFriend(int friendIndex) const {
    Console::check(friendIndex >= 0, "friendIndex >= 0");
    if (!m_friends) return nullptr;
    if (friendIndex >= 0 && friendIndex < friendCount()) return (*m_friends)[static_cast<size_t>(friendIndex)];
    Console::warning("Failed getFriend, friendIndex {0}", friendIndex);
    return nullptr;
}

void SocialPlatform::downloadFriendProfilePhotos(Engine::Component* caller, int downloadCount, PhotoCallback callback) {
    if (!m_friends) {
        if (callback) callback(nullptr, 0, 0, 0.0f);
        return;
    }
    stopDownloadFriendProfilePhotosRoutine();
    // Clamped at both ends: with 5 friends, a request for 8 gives 5 and a request for -1 gives 0.
    // At 0 the routine ends without calling the callback.
    const int maxCount = std::max(0, std::min(friendCount(), downloadCount));
    m_coDownLoadFriendProfilePhotos = startRoutine(coDownloadFriendProfilePhotos(
        Engine::Ref<SocialPlatform>(this), Engine::Ref<Engine::Component>(caller), maxCount, std::move(callback)));
}

// Ends only the batch routine, so no further friends are started. Downloads it has already begun
// are routines of their own, whose handles are not kept.
void SocialPlatform::stopDownloadFriendProfilePhotosRoutine() {
    if (!m_coDownLoadFriendProfilePhotos.empty()) stopRoutine(m_coDownLoadFriendProfilePhotos);
    m_coDownLoadFriendProfilePhotos = Engine::RoutineHandle();
}

void SocialPlatform::downloadFriendProfilePhoto(const std::string& friendName, Engine::Component* caller,
                                                PhotoCallback callback) {
    int index = -1;
    if (m_friends) {
        auto it = std::find(m_friendNames.begin(), m_friendNames.end(), friendName);
        if (it != m_friendNames.end()) index = static_cast<int>(it - m_friendNames.begin());
    }
    // An unknown name arrives as -1 and gets the no-user answer. The index overload is virtual, so
    // overriding it also changes the lookup by name.
    downloadFriendProfilePhoto(index, caller, std::move(callback));
}

void SocialPlatform::downloadFriendProfilePhoto(int friendIndex, Engine::Component* caller, PhotoCallback callback) {
    if (friendIndex >= 0 && m_friends) {
        // An index past the end gives a null user here, reported with progress 0; a negative index
        // or a missing list is reported below with progress 1.
        startPhotoDownload(getFriend(friendIndex), caller, 1, 1, std::move(callback));
        return;
    }
    if (callback) callback(nullptr, 1, 1, 1.0f);
}

Engine::RoutineHandle SocialPlatform::downloadProfilePhoto(const UserPtr& socialUser, Engine::Component* caller,
                                                           PhotoCallback callback) {
    return startPhotoDownload(socialUser, caller, 1, 1, std::move(callback));
}

Engine::RoutineHandle SocialPlatform::startPhotoDownload(const UserPtr& socialUser, Engine::Component* caller,
                                                         int curCount, int maxCount, PhotoCallback callback) {
    return startRoutine(coDownloadProfilePhoto(socialUser, Engine::Ref<Engine::Component>(caller), curCount, maxCount,
                                               std::move(callback)));
}

// The parameters are taken by value because they must live in the coroutine's frame across
// suspensions; references could dangle once the starting call returns.
Engine::Routine SocialPlatform::coDownloadProfilePhoto(UserPtr socialUser, Engine::Ref<Engine::Component> caller,
                                                       int curCount, int maxCount, PhotoCallback callback) {
    auto report = [&](const UserPtr& u, int cur, int max, float progress) {
        if (callback) callback(u, cur, max, progress);
    };
    if (!socialUser) {
        report(nullptr, curCount, maxCount, 0.0f);
        co_return;
    }
    // A user who already has a sprite skips the download and goes to the final report.
    if (!socialUser->profilePhotoSprite()) {
        if (socialUser->imageUrl().empty()) {
            report(nullptr, curCount, maxCount, 0.0f);
            co_return;
        }
        Console::trace("download friend picture {0}", socialUser->imageUrl());
        Engine::HttpOperationRef op = Engine::HttpClient::instance().download(socialUser->imageUrl());
        // Progress each frame while the caller is there to see it.
        while (!op->isDone()) {
            // The 0, 0 counts mark progress as opposed to a final report, and
            // SocialGoogleApple::login relies on that. The download goes on without the caller,
            // since the picture is kept on the user.
            if (caller.get()) report(nullptr, 0, 0, op->progress());
            co_await Engine::nextFrame();
        }
        const Engine::HttpResponse& response = op->response();
        // An empty error means the body can be decoded. A failed response with status 404 and no
        // text of its own becomes "status 404".
        std::string error = response.ok() ? std::string()
                                          : (response.error.empty() ? "status " + std::to_string(response.status) : response.error);
        std::shared_ptr<Engine::Texture2D> texture;
        if (error.empty())
            texture = SceneObjectHelper::textureFromPng(Engine::asBytes(response.body), socialUser->imageUrl(), &error);
        // A failed request and a body that does not decode both end here, as the texture is set
        // only on the path without a request error.
        if (!texture) {
            Console::error("Failed download profile photo, error : {0}", error);
            report(nullptr, curCount, maxCount, 0.0f);
            co_return;
        }
        socialUser->setProfilePhotoTexture2D(texture);
    }
    // The user already has the picture by now; only this success report depends on the caller,
    // while the failure reports above are sent regardless.
    if (!caller.get()) co_return;
    report(socialUser, curCount, maxCount, 1.0f);
}

Engine::Routine SocialPlatform::coDownloadFriendProfilePhotos(Engine::Ref<SocialPlatform> self,
                                                              Engine::Ref<Engine::Component> caller, int maxCount,
                                                              PhotoCallback callback) {
    for (int i = 0; i < maxCount; ++i) {
        // Looked up again on each pass, because the platform may be destroyed between frames.
        auto* platform = self.get();
        if (!platform) co_return;
        // Counting from i + 1 keeps a final report distinct from progress, which uses 0: three
        // friends report as 1, 2 and 3 of 3, in whatever order they finish. The callback is
        // copied, not moved, because later passes need it too.
        platform->startPhotoDownload(platform->getFriend(i), caller.get(), i + 1, maxCount, callback);
        co_await Engine::nextFrame();
    }
}

}  // namespace Corvex
