/*
 * Runs HTTP transfers on a small pool of threads and hands the results to whichever thread calls
 * dispatchCompletions(). An operation goes from m_queue to a worker, which fills in its response,
 * and then to m_finished, where its callback is picked up and run. The client's m_mutex guards
 * both lists and the in-flight count; each operation has its own mutex for its finished flag,
 * while progress and cancel are atomics. The response has no lock, so it should be read only once
 * the transfer has ended. Network is separate and answers whether an interface is up.
 */
#include "Engine/Net/HttpClient.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <thread>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

constexpr int kWorkerCount = 4;

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// Atomic because workers read it while another thread may be setting it.
std::atomic<size_t> g_defaultMaxResponse{4u * 1024u * 1024u};

}  // namespace

// Appends to the answer until the cap; past it the transfer stops (0 tells curl to abort).
size_t HttpClient::writeBody(char* data, size_t size, size_t count, void* user) {
    auto* op = static_cast<HttpOperation*>(user);
    const size_t n = size * count;
    std::string& body = op->m_response.body;
    // Testing n against the limit first keeps the subtraction from wrapping below zero. With a
    // limit of 10 and 8 bytes held, a chunk of 3 fails because 8 > 7, and a chunk of 2 just fits.
    if (n > op->m_limit || body.size() > op->m_limit - n) {
        op->m_tooLarge = true;
        return 0;
    }
    body.append(data, n);
    return n;
}

namespace {

// Stores one header line per call: "Content-Type: text/html" becomes content-type -> text/html.
// Lines without a colon, such as the status line, are skipped, and a repeated name keeps its last
// value.
size_t writeHeader(char* data, size_t size, size_t count, void* user) {
    auto* headers = static_cast<std::map<std::string, std::string>*>(user);
    std::string line(data, size * count);
    const auto colon = line.find(':');
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string value = line.substr(colon + 1);
        const auto first = value.find_first_not_of(" \t");
        const auto last = value.find_last_not_of(" \t\r\n");
        value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
        (*headers)[name] = value;
    }
    // Any other count makes curl abort the transfer, so skipped lines are reported as taken too.
    return size * count;
}

// Empty until an answer is pinned. Callers hold reachabilityMutex() for as long as they use the
// reference.
std::optional<eNetworkReachability>& reachabilityOverride() {
    static std::optional<eNetworkReachability> value;
    return value;
}

std::mutex& reachabilityMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

HttpRequest HttpRequest::get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::postJson(std::string url, std::string json) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.body = std::move(json);
    r.headers.emplace_back("Content-Type", "application/json");
    return r;
}

// False means the time ran out first. True says nothing about the completion, which still waits
// for dispatchCompletions(), so isDone() may be false here.
bool HttpOperation::waitForTransfer(double timeoutSeconds) const {
    std::unique_lock lock(m_mutex);
    return m_transferDone.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] { return m_finished; });
}

HttpClient& HttpClient::instance() {
    // Comes before the client so that libcurl is set up before a worker thread can use it.
    static CurlGlobal global;
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    for (int i = 0; i < kWorkerCount; ++i) m_workers.emplace_back([this] { workerLoop(); });
}

HttpClient::~HttpClient() { shutdown(); }

// Queued operations are marked cancelled but stay in the queue: the workers drain them, so each
// still reaches m_finished with an error. A transfer already running is not cancelled, so the join
// can last until it ends or times out. The lock is released before joining because the workers
// need it to finish.
void HttpClient::shutdown() {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) return;
        m_stopping = true;
        for (auto& op : m_queue) op->m_cancel = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_workers) {
        if (t.joinable()) t.join();
    }
    m_workers.clear();
}

HttpOperationRef HttpClient::send(HttpRequest request, HttpOperation::Completion onComplete) {
    auto op = std::make_shared<HttpOperation>();
    op->m_request = std::move(request);
    op->m_completion = std::move(onComplete);
    {
        std::lock_guard lock(m_mutex);
        // The operation is reported as finished at once, so its completion still runs on the next
        // dispatch and the caller needs no special case.
        if (m_stopping) {
            op->m_response.error = "client stopped";
            op->m_finished = true;
            m_finished.push_back(op);
            return op;
        }
        m_queue.push_back(op);
        ++m_inFlight;
    }
    m_wake.notify_one();
    return op;
}

HttpOperationRef HttpClient::getText(std::string url, HttpOperation::Completion onComplete) {
    return send(HttpRequest::get(std::move(url)), std::move(onComplete));
}

HttpOperationRef HttpClient::download(std::string url, HttpOperation::Completion onComplete) {
    HttpRequest r = HttpRequest::get(std::move(url));
    r.timeoutSeconds = 120.0f;
    return send(std::move(r), std::move(onComplete));
}

void HttpClient::workerLoop() {
    for (;;) {
        HttpOperationRef op;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
            // Stopping alone does not end the loop; the queue has to be empty too, which is how
            // shutdown() gets its cancelled operations reported.
            if (m_queue.empty()) return;  // stopping
            op = m_queue.front();
            m_queue.erase(m_queue.begin());
        }
        perform(*op);
        // Queue the completion before telling waiters the transfer is over, so a waiter that then
        // dispatches always finds it.
        {
            std::lock_guard lock(m_mutex);
            m_finished.push_back(op);
            --m_inFlight;
        }
        {
            // Setting the flag under the operation's mutex keeps a waiter from missing the notify
            // between testing the flag and going to sleep.
            std::lock_guard opLock(op->m_mutex);
            op->m_finished = true;
        }
        op->m_transferDone.notify_all();
        m_idle.notify_all();
    }
}

void HttpClient::perform(HttpOperation& op) {
    HttpResponse& res = op.m_response;
    if (op.m_cancel) {
        res.error = "cancelled";
        return;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        res.error = "could not start a transfer";
        return;
    }
    const HttpRequest& req = op.m_request;
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist* headerList = nullptr;
    for (const auto& [name, value] : req.headers) headerList = curl_slist_append(headerList, (name + ": " + value).c_str());

    curl_easy_setopt(curl, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    // Keeps curl from using signals for time-outs, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, req.followRedirects ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // A negative time-out is clamped to 0, which curl takes as no limit for the whole transfer.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.0f, req.timeoutSeconds) * 1000.0f));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::max(0.0f, req.connectTimeoutSeconds) * 1000.0f));
    op.m_limit = req.maxResponseBytes ? req.maxResponseBytes : defaultMaxResponseBytes();
    op.m_tooLarge = false;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpClient::writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &op);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, writeHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &res.headers);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    if (headerList) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
    if (req.method == "POST" || req.method == "PUT" || req.method == "PATCH") {
        // curl keeps only the pointer, so the body must stay unchanged until the transfer ends;
        // the operation owns it. The explicit size lets a body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, req.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
    }
    // POSTFIELDS above makes the request a POST, so PUT and PATCH need their own verb put back
    // here.
    if (req.method != "GET" && req.method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, req.method.c_str());

    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &op);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION,
                     +[](void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) -> int {
                         auto* o = static_cast<HttpOperation*>(user);
                         // The total is 0 while the length is unknown; progress then stays put and
                         // only the byte count moves. A non-zero return aborts the transfer, which
                         // is how cancel() reaches one that is running.
                         o->m_received = static_cast<long long>(now);
                         if (total > 0) o->m_progress = std::min(1.0f, static_cast<float>(now) / static_cast<float>(total));
                         return o->m_cancel ? 1 : 0;
                     });

    const CURLcode code = curl_easy_perform(curl);
    // CURLE_OK means only that a reply arrived. A 404 sets transportOk and keeps its body, but
    // gets the error "HTTP 404", so ok() is false.
    if (code == CURLE_OK) {
        res.transportOk = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &res.status);
        op.m_progress = 1.0f;
        if (res.status < 200 || res.status >= 300) res.error = "HTTP " + std::to_string(res.status);
    } else {
        // Both a cancel and an oversized answer end in a curl error, so they are told apart here
        // before curl's own text is used. An oversized answer loses its partial body.
        res.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        if (code == CURLE_ABORTED_BY_CALLBACK) res.error = "cancelled";
        else if (op.m_tooLarge) {
            res.error = "answer larger than " + std::to_string(op.m_limit) + " bytes";
            res.body.clear();
        } else res.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    }
    if (headerList) curl_slist_free_all(headerList);
    curl_easy_cleanup(curl);
}

int HttpClient::dispatchCompletions() {
    std::vector<HttpOperationRef> done;
    {
        std::lock_guard lock(m_mutex);
        // Swapping the list out lets the callbacks run without the lock, so one may call send()
        // without a deadlock. Whatever finishes meanwhile waits for the next call.
        done.swap(m_finished);
    }
    for (auto& op : done) {
        // Set before the callback, so code inside it already sees isDone() as true.
        op->m_done = true;
        if (!op->m_completion) continue;
        try {
            op->m_completion(*op);
        } catch (const std::exception& e) {
            Log::exception(std::string("HTTP completion for ") + op->m_request.url + " threw: " + e.what());
        }
        op->m_completion = nullptr;  // drop captured state
    }
    return static_cast<int>(done.size());
}

// 0 is raised to 1 because a request uses 0 to ask for this default.
void HttpClient::setDefaultMaxResponseBytes(size_t bytes) { g_defaultMaxResponse.store(bytes > 0 ? bytes : 1); }
size_t HttpClient::defaultMaxResponseBytes() { return g_defaultMaxResponse.load(); }

int HttpClient::pendingCount() const {
    std::lock_guard lock(m_mutex);
    // Counts queued and running transfers plus finished ones whose completion has not been
    // dispatched.
    return m_inFlight + static_cast<int>(m_finished.size());
}

bool HttpClient::waitIdle(double timeoutSeconds) {
    std::unique_lock lock(m_mutex);
    // Idle covers transfers only; their completions may still be waiting in m_finished.
    return m_idle.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] { return m_inFlight == 0; });
}

// A pinned answer wins over the real interfaces. The scan itself never answers with the carrier
// network, so that value comes only from an override, and a failed scan counts as not reachable.
eNetworkReachability Network::reachability() {
    {
        std::lock_guard lock(reachabilityMutex());
        if (reachabilityOverride()) return *reachabilityOverride();
    }
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return eNetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* it = list; it; it = it->ifa_next) {
        // An interface may be listed without an address, so the pointer is tested before its
        // family is read below.
        if (!it->ifa_addr || !(it->ifa_flags & IFF_UP) || (it->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = it->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) {
            up = true;
            break;
        }
    }
    freeifaddrs(list);
    return up ? eNetworkReachability::ReachableViaLocalAreaNetwork : eNetworkReachability::NotReachable;
}

void Network::overrideReachability(eNetworkReachability value) {
    std::lock_guard lock(reachabilityMutex());
    reachabilityOverride() = value;
}

void Network::clearOverride() {
    std::lock_guard lock(reachabilityMutex());
    reachabilityOverride().reset();
}

}  // namespace Engine
