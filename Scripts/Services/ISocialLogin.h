#pragma once
// Whether a social platform reports a signed-in player (GameSocialManager), for the screens that mark what a
// sign-in would give (the Facebook badge). Its owner installs it in the registry (GameServices::socialLogin());
// while none is installed no platform is signed in.
class ISocialLogin {
public:
    virtual ~ISocialLogin() = default;
    virtual bool isLoggedIn(int platform) const = 0;  // a Corvex::ePlatform
};
