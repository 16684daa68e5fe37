#include "Corvex/Network/RealServer.h"

#include <map>

#include "Engine/Core/Component.h"

namespace Corvex {

namespace {

const std::map<long, const char*>& statusNames() {
    static const std::map<long, const char*> names{
        {100, "Continue"}, {101, "SwitchingProtocols"}, {200, "OK"}, {201, "Created"}, {202, "Accepted"},
        {203, "NonAuthoritativeInformation"}, {204, "NoContent"}, {205, "ResetContent"}, {206, "PartialContent"},
        {300, "MultipleChoices"}, {301, "MovedPermanently"}, {302, "Found"}, {303, "SeeOther"}, {304, "NotModified"},
        {305, "UseProxy"}, {307, "TemporaryRedirect"}, {308, "PermanentRedirect"}, {400, "BadRequest"},
        {401, "Unauthorized"}, {402, "PaymentRequired"}, {403, "Forbidden"}, {404, "NotFound"},
        {405, "MethodNotAllowed"}, {406, "NotAcceptable"}, {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"}, {409, "Conflict"}, {410, "Gone"}, {411, "LengthRequired"},
        {412, "PreconditionFailed"}, {413, "RequestEntityTooLarge"}, {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"}, {416, "RequestedRangeNotSatisfiable"}, {417, "ExpectationFailed"},
        {426, "UpgradeRequired"}, {429, "TooManyRequests"}, {500, "InternalServerError"}, {501, "NotImplemented"},
        {502, "BadGateway"}, {503, "ServiceUnavailable"}, {504, "GatewayTimeout"}, {505, "HttpVersionNotSupported"},
    };
    return names;
}

}  // namespace

std::string RealServer::statusCodeText(long statusCode) {
    auto it = statusNames().find(statusCode);
    return "statusCode " + (it != statusNames().end() ? std::string(it->second) : std::to_string(statusCode));
}

RealServer::~RealServer() = default;

void RealServer::process(int protocolType, std::shared_ptr<C2S> packet, Engine::Component* host, Callback callback) {
    Server::process(protocolType, packet, host, callback);
    if (!packet) return;
    const std::string text = toJson(*packet);
    if (!m_isHttps) processHttp(protocolType, text, host, std::move(callback));
    else if (m_isHttpsAsync) processHttpsAsync(protocolType, text, std::move(callback));
    else processHttpsBlocking(protocolType, text, std::move(callback));
}

std::string RealServer::makePacketData(const std::string& text) const {
    if (!m_isCrypt) return text;
    PacketData data;
    data.data = encrypt(text);
    return Engine::Json::write(data);
}

Engine::HttpRequest RealServer::makeRequest(const std::string& text) const {
    Engine::HttpRequest request = Engine::HttpRequest::postJson(getUrl(), makePacketData(text));
    request.timeoutSeconds = m_timeoutSeconds > 0 ? m_timeoutSeconds : 0.0f;
    return request;
}

void RealServer::processHttp(int protocolType, const std::string& text, Engine::Component* host, Callback callback) {
    Console::check(host != nullptr, "host is null");
    RequestState state{protocolType, std::move(callback)};
    auto op = Engine::HttpClient::instance().send(makeRequest(text));
    if (!host || !host->isActiveAndEnabled()) {
        // Nothing can wait on the answer; still answer the caller once.
        recvError(std::string("host is not active"), state.callback);
        op->cancel();
        return;
    }
    host->startRoutine(coWaitHttp(op, this, m_life.watch(), std::move(state)));
}

Engine::Routine RealServer::coWaitHttp(Engine::HttpOperationRef op, RealServer* server, std::shared_ptr<const bool> alive,
                                       RequestState state) {
    while (!op->isDone()) co_await Engine::nextFrame();
    if (!*alive) co_return;
    const Engine::HttpResponse& response = op->response();
    if (response.error.empty()) server->recvSuccess(state.protocolType, response.body, state.callback);
    else server->recvError(response.error, state.callback);
}

void RealServer::processHttpsAsync(int protocolType, const std::string& text, Callback callback) {
    RequestState state{protocolType, std::move(callback)};
    // The client runs completions on the main thread (dispatchCompletions), so the answer and the
    // caller's callback never run on the transfer thread.
    auto alive = m_life.watch();
    Engine::HttpClient::instance().send(makeRequest(text), [this, alive, state](const Engine::HttpOperation& op) {
        if (!*alive) return;
        recvHttpsResponse(state, op.response());
    });
}

void RealServer::processHttpsBlocking(int protocolType, const std::string& text, Callback callback) {
    RequestState state{protocolType, std::move(callback)};
    auto op = Engine::HttpClient::instance().send(makeRequest(text));
    const double wait = m_timeoutSeconds > 0 ? m_timeoutSeconds + 5.0 : 24.0 * 3600.0;
    if (!op->waitForTransfer(wait)) {
        op->cancel();
        recvError(std::string("request did not finish"), state.callback);
        return;
    }
    recvHttpsResponse(state, op->response());
}

void RealServer::recvHttpsResponse(const RequestState& state, const Engine::HttpResponse& response) {
    if (!response.transportOk) {
        recvError(response.error.empty() ? std::string("transfer failed") : response.error, state.callback);
        return;
    }
    if (response.status != 200) {
        recvError(response.status, state.callback);
        return;
    }
    recvSuccess(state.protocolType, response.body, state.callback);
}

void RealServer::recvSuccess(int protocol, std::string text, const Callback& callback) {
    if (m_isCrypt) text = decrypt(text);
    // The answer carries the player's data and tokens: its size and protocol are enough in a log.
    Console::info("recv success : protocol {0}, {1} bytes", protocol, static_cast<int64_t>(text.size()));
    if (text.empty()) {
        recvError(std::string("text is empty"), callback);
        return;
    }
    auto response = m_protocolParser.fromJson(protocol, text);
    if (callback) callback(std::move(response));
}

void RealServer::recvError(long statusCode, const Callback& callback) { recvError(statusCodeText(statusCode), callback); }

void RealServer::recvError(const std::string& errorText, const Callback& callback) {
    Console::info("post error : {0}", errorText);
    if (callback) callback(S2C::createError(-1));
}

}  // namespace Corvex
