#pragma once
// The social network platforms whose network side is not built here: they report their kind and keep the
// callbacks they are given.
#include <functional>
#include <memory>

#include "Corvex/Social/SocialPlatform.h"

namespace Engine {
class Texture2D;
}

namespace Corvex {

class SocialFaceBook : public SocialPlatform {
public:
    using MeCallback = std::function<void(bool ok)>;
    using ProfilePhotoCallback = std::function<void(std::shared_ptr<Engine::Texture2D>)>;

    ePlatform type() const override { return ePlatform::FaceBook; }
    void login(LoginCallback callback) override;
    void getFriends(int limitCount, FriendsCallback callback) override;
    virtual void getUser(MeCallback callback);
    virtual void getPofilePhoto(ProfilePhotoCallback callback);
    virtual void getInvitableFriends(FriendsCallback callback);

protected:
    // The network's answers: its initialisation, and its overlay hiding or showing the game.
    void initCompleteCallback();
    void hideKeltaCallback(bool isGameShown);

    MeCallback m_meCallback;
    ProfilePhotoCallback m_profilePhotoCallback;
    FriendsCallback m_friendsCallback;
};

class SocialTwitter : public SocialPlatform {
public:
    ePlatform type() const override { return ePlatform::Twitter; }
};

}  // namespace Corvex
