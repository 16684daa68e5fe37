#pragma once
// A social platform on a scene object: signs the player in, holds the signed-in user and the friend list,
// and downloads profile pictures on its own routines. Users are shared, so a download in flight keeps its
// user alive even when the list is replaced.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Corvex/Social/SocialPlatformType.h"
#include "Corvex/Social/SocialUser.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

namespace Corvex {

class SocialPlatform : public Engine::Component {
public:
    using ePlatform = Corvex::ePlatform;
    using UserPtr = std::shared_ptr<SocialUser>;
    using InitCallback = std::function<void(bool isInitialized, bool isLoggedIn)>;
    // The error is none on success (and where a platform gives none).
    using LoginCallback = std::function<void(bool success, const std::optional<std::string>& error)>;
    using FriendsCallback = std::function<void(bool ok)>;
    // (user or none, curCount, maxCount, progress 0..1)
    using PhotoCallback = std::function<void(const UserPtr& user, int curCount, int maxCount, float progress)>;

    virtual ePlatform type() const { return ePlatform::None; }
    virtual bool isLoggedIn() const { return false; }
    virtual bool isInitialized() const { return false; }
    virtual void initialize(InitCallback callback);
    virtual void downloadFriendProfilePhotos(Engine::Component* caller, int downloadCount, PhotoCallback callback);
    virtual void downloadFriendProfilePhoto(int friendIndex, Engine::Component* caller, PhotoCallback callback);
    virtual void login(LoginCallback callback);
    virtual void logout() {}
    virtual void getFriends(int limitCount, FriendsCallback callback);
    virtual void getInvatableFriends(FriendsCallback callback);

    void downloadFriendProfilePhoto(const std::string& friendName, Engine::Component* caller, PhotoCallback callback);
    void stopDownloadFriendProfilePhotosRoutine();

    const UserPtr& user() const { return m_user; }
    int friendCount() const { return m_friends ? static_cast<int>(m_friends->size()) : 0; }
    const std::vector<std::string>& friendNames() const { return m_friendNames; }
    bool hasFriendList() const { return m_friends.has_value(); }
    // Both need a loaded friend list; a name already listed is not added again.
    void addFriend(const UserPtr& socialFriend, const std::string& friendName);
    void addFriend(ePlatform platform, const std::string& id, const std::string& name,
                   std::shared_ptr<Engine::Sprite> profilePhoto, bool isBot);
    void forEachFriend(const std::function<void(const UserPtr&)>& callback) const;
    // None without a list or for an index outside it (with a warning).
    UserPtr getFriend(int friendIndex) const;

protected:
    virtual void initPlatform() {}
    void setUser(UserPtr user);
    void setFriends(std::vector<UserPtr> friends, std::vector<std::string> freindNames);
    Engine::RoutineHandle downloadProfilePhoto(const UserPtr& socialUser, Engine::Component* caller,
                                               PhotoCallback callback);
    // Algorithm of one user's picture, counted curCount of maxCount, on this platform.
    Engine::RoutineHandle startPhotoDownload(const UserPtr& socialUser, Engine::Component* caller, int curCount,
                                             int maxCount, PhotoCallback callback);

    InitCallback m_initCallback;
    LoginCallback m_loginCallback;

private:
    static Engine::Routine coDownloadProfilePhoto(UserPtr socialUser, Engine::Ref<Engine::Component> caller, int curCount,
                                                  int maxCount, PhotoCallback callback);
    static Engine::Routine coDownloadFriendProfilePhotos(Engine::Ref<SocialPlatform> self,
                                                         Engine::Ref<Engine::Component> caller, int maxCount,
                                                         PhotoCallback callback);

    UserPtr m_user;
    std::vector<std::string> m_friendNames;
    std::optional<std::vector<UserPtr>> m_friends;
    Engine::RoutineHandle m_coDownLoadFriendProfilePhotos;
};

}  // namespace Corvex
