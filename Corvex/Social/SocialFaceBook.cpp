/*
 * Stores the callbacks it is handed and handles two notifications: the end of initialisation,
 * which is logged and passed on, and the overlay's visibility, which drives the game's time scale.
 * Friends and invitable friends share one callback slot, so a later request of either sort
 * replaces the earlier callback.
 */
#include "Corvex/Social/SocialFaceBook.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Time.h"

namespace Corvex {

void SocialFaceBook::login(LoginCallback callback) {
    Console::check(static_cast<bool>(callback), "callback is null");
    m_loginCallback = std::move(callback);
}

void SocialFaceBook::getFriends(int limitCount, FriendsCallback callback) {
    (void)limitCount;
    m_friendsCallback = std::move(callback);
}

void SocialFaceBook::getUser(MeCallback callback) { m_meCallback = std::move(callback); }

void SocialFaceBook::getPofilePhoto(ProfilePhotoCallback callback) { m_profilePhotoCallback = std::move(callback); }

void SocialFaceBook::getInvitableFriends(FriendsCallback callback) { m_friendsCallback = std::move(callback); }

void SocialFaceBook::initCompleteCallback() {
    const std::string flags = "OnInitCompleteCalled IsLoggedIn='" + std::string(isLoggedIn() ? "True" : "False") +
                              "' IsInitialized='" + std::string(isInitialized() ? "True" : "False") + "'";
    Console::debug("FaceBook OnInitComplete() status : {0}, LastResponse {1}, logMessage {2}",
                   "Success - Check log for details", "Success Response: OnInitComplete Called\n", flags);
    // SocialPlatform::initialize stores this callback before it calls initPlatform; it is empty if
    // the caller gave none.
    if (m_initCallback) m_initCallback(isInitialized(), isLoggedIn());
}

void SocialFaceBook::hideKeltaCallback(bool isGameShown) {
    Console::debug("FaceBook OnHideKelta(), Status : {0}, LastResponse : {1}", "Success - Check log for details",
                   "Success Response: OnHideKelta Called " + std::string(isGameShown ? "True" : "False") + "\n");
    // Scale 0 halts scaled game time while the game is hidden. Showing it again sets 1, whatever
    // the scale was before.
    Engine::Time::setTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace Corvex
