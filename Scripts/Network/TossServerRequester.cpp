/*
 * Posts the sign-in requests as JSON and gives typed answers to callbacks. The public calls build
 * a body and pass it to send(), which checks the address and the component, then starts coSend()
 * as a routine on that component; when the request ends, the handler parses the text and calls
 * back. login() chains two of these calls, using the token from the first answer for the second.
 * The bool in a callback speaks of the transfer only, so callers must also ask isSuccess().
 */
#include "Scripts/Network/TossServerRequester.h"

#include <atomic>
#include <memory>

#include "Corvex/Debug/Console.h"
#include "Engine/Net/HttpClient.h"

namespace {

// Off until switched on, and atomic so that it can be set and read from different threads.
std::atomic<bool> s_allowLoopbackHttp{false};

bool startsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

void TossServerRequester::setAllowLoopbackHttp(bool allow) { s_allowLoopbackHttp = allow; }

bool TossServerRequester::isAllowedBase(const std::string& url) {
    if (startsWithNoCase(url, "https://") && url.size() > 8) return true;
    if (!s_allowLoopbackHttp.load()) return false;
    // The host must be exactly 127.0.0.1, followed by a port, a path or nothing.
    constexpr std::string_view loopback = "http://127.0.0.1";
    if (!startsWithNoCase(url, loopback)) return false;
    // The character after the prefix decides. A further digit or a dot would make it another host,
    // so only the end, ':' or '/' passes.
    return url.size() == loopback.size() || url[loopback.size()] == ':' || url[loopback.size()] == '/';
}

// T is named by the caller and B is deduced from the body. A refused address or a missing
// component calls back with false before send() returns, so a callback must be ready to run at
// once.
template <class T, class B>
void TossServerRequester::send(Engine::Component* mono, const std::string& url, const B& body,
                               std::function<void(bool, const T&)> callback) {
    const std::string json = Engine::Json::write(body);
    Corvex::Console::info("TossServerRequester request " + url);
    auto handler = [url, callback](bool ok, const std::string& text) {
        T response;
        if (ok) {
            Corvex::Console::info("TossServerRequester success " + url);
            if (auto read = Engine::Json::readLenient(text, response); !read) {
                // The parser's reason may quote the answer, which can hold a token: it is not logged.
                Corvex::Console::error("TossServerRequester unreadable answer from " + url);
                // Parsing may have filled some fields before it failed; starting afresh leaves an
                // empty result type. The callback still gets true, but isSuccess() is false.
                response = T{};
            }
        } else {
            Corvex::Console::error("TossServerRequester fail " + url + ": " + text);
        }
        if (callback) callback(ok, response);
    };
    // Tested on the full address, before the routine starts, so nothing is sent to a refused one.
    if (!isAllowedBase(url)) {
        Corvex::Console::error("TossServerRequester refused " + url + ": the sign-in server must be reached over https");
        if (callback) callback(false, T{});
        return;
    }
    if (!mono) {
        Corvex::Console::error("TossServerRequester: no component to run the request on");
        if (callback) callback(false, T{});
        return;
    }
    auto handle = mono->startRoutine(coSend(url, json, handler));
    (void)handle;
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's strings would dangle after the first wait.
Engine::Routine TossServerRequester::coSend(std::string url, std::string jsonBody, TextCallback callback) {
    Engine::HttpRequest request = Engine::HttpRequest::postJson(url, std::move(jsonBody));
    request.headers.emplace_back("Accept-Encoding", "gzip");
    Engine::HttpOperationRef operation = Engine::HttpClient::instance().send(std::move(request));
    auto finished = [operation] { return operation->isDone(); };
    co_await Engine::waitUntil(finished);
    // The local operation lives in the coroutine's frame and keeps the response in place while the
    // callback reads it.
    const Engine::HttpResponse& response = operation->response();
    if (response.ok()) {
        if (callback) callback(true, response.body);
    } else {
        // The client's error text ("HTTP 500", a connection error); the body is not passed on.
        if (callback) callback(false, response.error.empty() ? std::string("request failed") : response.error);
    }
}

void TossServerRequester::getAccessToken(Engine::Component* mono, const std::string& url,
                                         const std::string& authorizationCode, const std::string& referrer,
                                         TokenCallback callback) {
    Toss::AccessTokenBody body;
    body.authorizationCode = authorizationCode;
    body.referrer = referrer;
    // The path is appended as it is, so the base address should come without a trailing slash.
    send<Toss::AccessTokenResponse>(mono, url + "/getAccessToken", body, std::move(callback));
}

void TossServerRequester::refreshToken(Engine::Component* mono, const std::string& url, const std::string& refreshToken,
                                       const std::string& referrer, TokenCallback callback) {
    Toss::RefreshTokenBody body;
    body.refreshToken = refreshToken;
    body.referrer = referrer;
    // Gives the same answer type as getAccessToken(), so one callback can serve both.
    send<Toss::AccessTokenResponse>(mono, url + "/refreshAccessToken", body, std::move(callback));
}

void TossServerRequester::getUserInfo(Engine::Component* mono, const std::string& url, const std::string& accessToken,
                                      UserCallback callback) {
    Toss::UserInfoBody body;
    body.accessToken = accessToken;
    send<Toss::UserInfoResponse>(mono, url + "/getUserInfo", body, std::move(callback));
}

void TossServerRequester::login(Engine::Component* mono, const std::string& url, const std::string& authorizationCode,
                                const std::string& referrer, LoginCallback callback) {
    // The component may be gone when the token answer arrives. The Ref then gives null, and send()
    // reports that as a failure instead of using a stale pointer.
    Engine::Ref<Engine::Component> host(mono);
    getAccessToken(mono, url, authorizationCode, referrer,
                   [host, url, callback](bool ok, const Toss::AccessTokenResponse& token) {
                       if (!ok || !token.isSuccess()) {
                           // Both a failed transfer and a refused sign-in end here; nullopt tells
                           // the caller that no user request was made.
                           if (callback) callback(false, token, std::nullopt);
                           return;
                       }
                       getUserInfo(host.get(), url, token.data.success.accessToken,
                                   [token, callback](bool userOk, const Toss::UserInfoResponse& user) {
                                       // The user record is passed even when this second step
                                       // fails, so its presence shows only that the request was
                                       // tried; the bool tells whether both steps succeeded.
                                       if (callback) callback(userOk && user.isSuccess(), token, user);
                                   });
                   });
}
