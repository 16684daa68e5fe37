#pragma once
// Client of the payments platform's sign-in server: exchanges the device's authorization code for an
// access token and reads the signed-in user, as JSON over HTTP POST. Each request runs as a routine on the
// caller's component (`mono`); destroying it abandons the request and its callback.
//
// Only https base addresses are used; tests may allow plain http to 127.0.0.1. The log gets the endpoint
// and whether each answer was a success, never a body, a code, a token or the user's data.
#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Network/TossServerData.h"

class TossServerRequester {
public:
    using TokenCallback = std::function<void(bool ok, const Toss::AccessTokenResponse& response)>;
    using UserCallback = std::function<void(bool ok, const Toss::UserInfoResponse& response)>;
    using LoginCallback = std::function<void(bool ok, const Toss::AccessTokenResponse& token,
                                             const std::optional<Toss::UserInfoResponse>& user)>;
    using TextCallback = std::function<void(bool ok, const std::string& text)>;

    static void getAccessToken(Engine::Component* mono, const std::string& url, const std::string& authorizationCode,
                               const std::string& referrer, TokenCallback callback);
    static void refreshToken(Engine::Component* mono, const std::string& url, const std::string& refreshToken,
                             const std::string& referrer, TokenCallback callback);
    static void getUserInfo(Engine::Component* mono, const std::string& url, const std::string& accessToken,
                            UserCallback callback);
    static void login(Engine::Component* mono, const std::string& url, const std::string& authorizationCode,
                      const std::string& referrer, LoginCallback callback);

    // Whether plain http to 127.0.0.1 is accepted (tests with a local server); off in the game.
    static void setAllowLoopbackHttp(bool allow);
    // https, or http to 127.0.0.1 when allowed.
    static bool isAllowedBase(const std::string& url);

private:
    template <class T, class B>
    static void send(Engine::Component* mono, const std::string& url, const B& body,
                     std::function<void(bool, const T&)> callback);
    static Engine::Routine coSend(std::string url, std::string jsonBody, TextCallback callback);
};
