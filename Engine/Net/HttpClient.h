#pragma once
// HTTP over libcurl. Requests run on worker threads; their completions are handed to the main thread
// and run there from `dispatchCompletions()` (the frame loop calls it once per frame).
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    float timeoutSeconds = 30.0f;       // whole transfer; 0 means no limit
    float connectTimeoutSeconds = 10.0f;
    bool followRedirects = true;
    // The largest answer body taken; a larger one fails the request. 0: the client's default.
    size_t maxResponseBytes = 0;

    static HttpRequest get(std::string url);
    // A POST of a JSON text with "Content-Type: application/json".
    static HttpRequest postJson(std::string url, std::string json);
};

struct HttpResponse {
    bool transportOk = false;  // a reply came back (any status)
    long status = 0;
    std::string body;
    std::map<std::string, std::string> headers;  // names lower-cased
    std::string error;                           // empty when transportOk and status is 2xx
    bool timedOut = false;

    bool ok() const { return transportOk && status >= 200 && status < 300; }
};

// One request in flight. Shared by the client, the caller and routines that wait on it.
class HttpOperation {
public:
    using Completion = std::function<void(const HttpOperation&)>;

    bool isDone() const { return m_done.load(); }   // set on the main thread when the completion runs
    float progress() const { return m_progress.load(); }
    long long bytesReceived() const { return m_received.load(); }
    const HttpResponse& response() const { return m_response; }
    const HttpRequest& request() const { return m_request; }
    // Asks the transfer to stop; it completes with the error "cancelled".
    void cancel() { m_cancel = true; }
    // Blocks until the transfer itself has finished (tools and tests; the game polls isDone()).
    bool waitForTransfer(double timeoutSeconds) const;

private:
    friend class HttpClient;
    HttpRequest m_request;
    HttpResponse m_response;
    Completion m_completion;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_cancel{false};
    std::atomic<float> m_progress{0.0f};
    std::atomic<long long> m_received{0};
    size_t m_limit = 0;
    bool m_tooLarge = false;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_transferDone;
    bool m_finished = false;
};

using HttpOperationRef = std::shared_ptr<HttpOperation>;

class HttpClient {
public:
    static HttpClient& instance();

    HttpOperationRef send(HttpRequest request, HttpOperation::Completion onComplete = {});
    HttpOperationRef getText(std::string url, HttpOperation::Completion onComplete = {});
    // Binary download (pictures): the bytes are in the response body.
    HttpOperationRef download(std::string url, HttpOperation::Completion onComplete = {});

    // Runs the completions of finished transfers on the calling (main) thread. Returns how many ran.
    int dispatchCompletions();
    int pendingCount() const;
    // Waits until every request sent so far has finished its transfer (tests, tools, shutdown).
    bool waitIdle(double timeoutSeconds);
    void shutdown();

    // The answer size cap of requests that set none (4 MiB unless the game's settings say otherwise).
    static void setDefaultMaxResponseBytes(size_t bytes);
    static size_t defaultMaxResponseBytes();

    ~HttpClient();

private:
    HttpClient();
    void workerLoop();
    void perform(HttpOperation& op);
    static size_t writeBody(char* data, size_t size, size_t count, void* user);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::vector<HttpOperationRef> m_queue;
    std::vector<HttpOperationRef> m_finished;
    std::vector<std::thread> m_workers;
    int m_inFlight = 0;
    bool m_stopping = false;
};

enum class eNetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Network {
public:
    // A non-loopback interface that is up counts as the local area network.
    static eNetworkReachability reachability();
    // Tests and the offline switch pin the answer; clearOverride() goes back to the real one.
    static void overrideReachability(eNetworkReachability value);
    static void clearOverride();
};

}  // namespace Engine
