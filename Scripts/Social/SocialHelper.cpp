/*
 * Starts the sign-in when needed and writes the resulting name into the player's profile, at once
 * for a user who is already authenticated and otherwise when the service answers.
 */
#include "Scripts/Social/SocialHelper.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Services/GamesService.h"
#include "Scripts/Helper/UtilGen.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserProfile.h"

namespace {
void setUserName(const std::string& name) {
    // The player model may have gone by the time a sign-in answers.
    if (User::instance().isInitialized()) User::instance().userProfile().userName = name;
}
}  // namespace

void SocialHelper::runLoginWork(std::function<void()> callback) {
    if (!User::instance().isInitialized()) {
        Corvex::Console::error("User Data is not initialized");
    } else {
        Engine::GamesService& service = Engine::GamesService::instance();
        if (service.isAuthenticated()) {
            Corvex::Console::trace("Social authenticated");
            setUserName(service.localUserName());
        } else {
            Corvex::Console::trace("Social authenticate");
            // The lambda captures nothing and fetches the service and the user again when it runs,
            // because runLoginWork() may have returned by then.
            service.authenticate([](bool success, const std::string&) {
                if (success) {
                    Corvex::Console::trace("Social authenticate success");
                    setUserName(Engine::GamesService::instance().localUserName());
                } else {
                    Corvex::Console::trace("Social authenticate fail");
                    setUserName("G-" + UtilGen::Name());
                }
            });
        }
    }
    // Reached on each path, even without a player model, so the callback is no sign that a name
    // was set.
    if (callback) callback();
}
