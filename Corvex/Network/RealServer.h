#pragma once
// A server reached over HTTP(S): each request is POSTed as JSON (wrapped in {"data": cipher text} when the
// traffic is enciphered) and the answer is read by the parser registered for its protocol. Transport
// failures and non-200 answers reach the callback as an S2C with error -1. Every answer, whichever path
// carried it, is handled and called back on the main thread.
#include <memory>
#include <string>

#include "Corvex/Network/RealProtocolParser.h"
#include "Corvex/Network/Server.h"
#include "Engine/Core/LifeToken.h"
#include "Engine/Core/Routine.h"
#include "Engine/Net/HttpClient.h"

namespace Corvex {

class RealServer : public Server {
public:
    struct PacketData {
        std::string data;
        TIDECREST_JSON_FIELDS(PacketData, data)
    };
    struct RequestState {
        int protocolType = 0;
        Callback callback;
    };

    ~RealServer() override;

    void process(int protocolType, std::shared_ptr<C2S> packet, Engine::Component* host, Callback callback) override;

    template <class T>
    void addProtocolParser(int protocol) {
        m_protocolParser.addParser<T>(protocol);
    }

    bool isHttps() const { return m_isHttps; }
    void setIsHttps(bool isHttps) { m_isHttps = isHttps; }
    bool isHttpsAsync() const { return m_isHttpsAsync; }
    void setIsHttpsAsync(bool isHttpsAsync) { m_isHttpsAsync = isHttpsAsync; }
    // The address requests go to (a setting of the concrete server).
    void setUrl(std::string url) { m_url = std::move(url); }
    // Seconds a whole exchange may take; 0 waits without limit.
    float timeoutSeconds() const { return m_timeoutSeconds; }
    void setTimeoutSeconds(float seconds) { m_timeoutSeconds = seconds; }

    // "statusCode " and the status's name (NotFound), or its number when it has no standard name.
    static std::string statusCodeText(long statusCode);

protected:
    virtual void recvSuccess(int protocol, std::string text, const Callback& callback);
    virtual void recvError(long statusCode, const Callback& callback);
    virtual void recvError(const std::string& errorText, const Callback& callback);
    virtual std::string getUrl() const { return m_url; }

    std::string makePacketData(const std::string& text) const;
    Engine::HttpRequest makeRequest(const std::string& text) const;

    RealProtocolParser m_protocolParser;
    bool m_isHttps = false;
    bool m_isHttpsAsync = true;
    std::string m_url;
    float m_timeoutSeconds = 30.0f;

private:
    // Answers still on their way skip a server that is gone.
    Engine::LifeToken m_life;

    void processHttp(int protocolType, const std::string& text, Engine::Component* host, Callback callback);
    void processHttpsAsync(int protocolType, const std::string& text, Callback callback);
    void processHttpsBlocking(int protocolType, const std::string& text, Callback callback);
    void recvHttpsResponse(const RequestState& state, const Engine::HttpResponse& response);
    static Engine::Routine coWaitHttp(Engine::HttpOperationRef op, RealServer* server, std::shared_ptr<const bool> alive,
                                      RequestState state);
};

}  // namespace Corvex
