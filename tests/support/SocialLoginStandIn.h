#pragma once
// A social sign-in for tests: the one platform set on it is signed in while `loggedIn`. It is installed in
// the registry for as long as it lives.
#include "Corvex/Pattern/ServiceSlot.h"
#include "Scripts/Services/ISocialLogin.h"

class SocialLoginStandIn final : public ISocialLogin {
public:
    explicit SocialLoginStandIn(int signedInPlatform) : platform(signedInPlatform) { m_installed.install(this); }

    int platform;
    bool loggedIn = true;
    bool isLoggedIn(int asked) const override { return loggedIn && asked == platform; }

private:
    ScopedService<ISocialLogin> m_installed;
};
