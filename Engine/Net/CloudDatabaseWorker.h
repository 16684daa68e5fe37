#pragma once
// The cloud database's worker: the store, the local copy of what was read and written, and the queue of
// requests run in order on one thread. Only CloudDatabase uses it.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Net/CloudDatabase.h"
#include "Engine/Net/CloudDbBackend.h"

namespace Engine {

class CloudDatabaseWorker {
public:
    using Work = std::function<CloudDbResult(CloudDbOperation&)>;

    // Starts the thread.
    // `installRules`: the store takes this client's rules on opening (the embedded file); otherwise the
    // client only checks that the store holds them (a shared server, where the operator installs them).
    CloudDatabaseWorker(std::unique_ptr<CloudDbBackend> backend, std::string cachePath,
                        std::vector<CloudDbListRule> rules, bool installRules);
    ~CloudDatabaseWorker();  // what is still queued answers cancelled
    CloudDatabaseWorker(const CloudDatabaseWorker&) = delete;
    CloudDatabaseWorker& operator=(const CloudDatabaseWorker&) = delete;

    // Queues the work; after shutdown the request answers cancelled.
    CloudDbOperationRef enqueue(CloudDbCompletion completion, Work work);
    bool waitIdle(double timeoutSeconds);
    // Stops the thread; requests still queued answer cancelled.
    void shutdown();

    bool setPersistenceEnabled(bool enabled);
    bool persistenceEnabled() const { return m_persistence.load(); }

    // Hands a request's answer to the main thread; takeFinished gives every answer handed over so far, of
    // every database.
    static void finish(CloudDbOperationRef op, CloudDbResult result);
    static std::vector<CloudDbOperationRef> takeFinished();

    // Worker thread only, from inside a request's work.
    CloudDbBackend& backend() { return *m_backend; }
    // Opens the store and installs the rules once (or, on a shared server, checks them once and logs it
    // when they are not this client's: its writes are then refused).
    bool openStore(std::string& error);
    void remember(const std::string& path, const nlohmann::json& value);
    bool recall(const std::string& path, nlohmann::json& out);

private:
    struct Job {
        CloudDbOperationRef op;
        Work work;
    };
    void loop();
    void loadCache();

    std::unique_ptr<CloudDbBackend> m_backend;
    std::string m_cachePath;
    std::vector<CloudDbListRule> m_rules;
    std::atomic<bool> m_persistence{true};
    std::atomic<bool> m_started{false};
    bool m_installRules = true;
    bool m_rulesInstalled = false;  // worker only
    bool m_cacheLoaded = false;     // worker only
    std::map<std::string, nlohmann::json> m_cache;  // worker only

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_queue;
    bool m_running = false;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace Engine
