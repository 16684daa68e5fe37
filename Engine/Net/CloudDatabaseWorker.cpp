/*
 * Runs database jobs one at a time on its own thread and passes their results to a process-wide
 * finished list. enqueue() adds a job, loop() runs or cancels it, and finish() publishes the
 * operation for takeFinished() to collect. m_mutex guards the queue, m_running and m_stopping; a
 * separate lock guards the finished list. Jobs use the store and the local copy without a lock, so
 * neither may be touched from another thread while the worker runs.
 */
#include "Engine/Net/CloudDatabaseWorker.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

// Answers of every database wait here for the main thread.
std::mutex g_finishedMutex;
std::vector<CloudDbOperationRef> g_finished;

}  // namespace

CloudDatabaseWorker::CloudDatabaseWorker(std::unique_ptr<CloudDbBackend> backend, std::string cachePath,
                                         std::vector<CloudDbListRule> rules, bool installRules)
    : m_backend(std::move(backend)), m_cachePath(std::move(cachePath)), m_rules(std::move(rules)),
      m_installRules(installRules) {
    // The list comparison in openStore() depends on order, so the rules are put into path order
    // before the backend sees them.
    std::sort(m_rules.begin(), m_rules.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    m_backend->expectRules(m_rules);
    // Started last, because loop() uses the members at once.
    m_thread = std::thread([this] { loop(); });
}

CloudDatabaseWorker::~CloudDatabaseWorker() { shutdown(); }

void CloudDatabaseWorker::shutdown() {
    std::deque<Job> dropped;
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping && !m_thread.joinable()) return;
        // Stopping and emptying the queue happen under one lock, so a waiting job is dropped here
        // and a later one is refused by enqueue(); both get a cancelled answer.
        m_stopping = true;
        dropped.swap(m_queue);
    }
    m_wake.notify_all();
    for (auto& job : dropped) finish(job.op, CloudDbResult::cancelled());
    // A job already running is not interrupted; shutdown waits for it and its result is still
    // published.
    if (m_thread.joinable()) m_thread.join();
    m_idle.notify_all();
}

bool CloudDatabaseWorker::setPersistenceEnabled(bool enabled) {
    // Only enqueue() sets m_started, so a request refused for bad arguments does not yet fix the
    // choice.
    if (m_started.load()) {
        Log::error("cloud database: persistence can only be switched before the first request");
        return false;
    }
    m_persistence = enabled;
    return true;
}

void CloudDatabaseWorker::finish(CloudDbOperationRef op, CloudDbResult result) {
    // The result is written before the operation enters the list; the lock then makes it visible
    // to the thread that takes it out.
    op->m_result = std::move(result);
    std::lock_guard lock(g_finishedMutex);
    g_finished.push_back(std::move(op));
}

std::vector<CloudDbOperationRef> CloudDatabaseWorker::takeFinished() {
    std::vector<CloudDbOperationRef> ready;
    std::lock_guard lock(g_finishedMutex);
    ready.swap(g_finished);
    return ready;
}

bool CloudDatabaseWorker::waitIdle(double timeoutSeconds) {
    std::unique_lock lock(m_mutex);
    // Returns false only on timeout. Stopping also ends the wait with true, even if a job is still
    // running.
    return m_idle.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                           [this] { return (m_queue.empty() && !m_running) || m_stopping; });
}

CloudDbOperationRef CloudDatabaseWorker::enqueue(CloudDbCompletion completion, Work work) {
    m_started = true;
    auto op = std::make_shared<CloudDbOperation>();
    op->m_completion = std::move(completion);
    {
        std::lock_guard lock(m_mutex);
        if (!m_stopping) {
            m_queue.push_back({op, std::move(work)});
            m_wake.notify_one();
            return op;
        }
    }
    // Reached only when stopping. finish() runs after m_mutex is released, so the two locks are
    // never held together here.
    finish(op, CloudDbResult::cancelled());
    return op;
}

void CloudDatabaseWorker::loop() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) break;
            job = std::move(m_queue.front());
            m_queue.pop_front();
            // Set under the same lock as the pop, so waitIdle() cannot see an empty queue and take
            // the worker for idle before the job runs.
            m_running = true;
        }
        CloudDbResult result;
        if (job.op->m_cancel.load()) {
            result = CloudDbResult::cancelled();
        } else {
            try {
                result = job.work(*job.op);
            } catch (const std::exception& e) {
                result = CloudDbResult::failed(std::string("cloud database: ") + e.what());
            }
            // A cancel that arrives too late does not hide success: a committed write still
            // answers Ok, while a failed or aborted job answers cancelled.
            if (job.op->m_cancel.load() && result.status != eCloudDbStatus::Ok) result = CloudDbResult::cancelled();
        }
        // The worker lets go of the job before handing it over: an answer may hold the last reference to the
        // database, and the database must never be destroyed (and join itself) on its own worker.
        job.work = nullptr;
        // Published before m_running is cleared, so once waitIdle() sees the worker idle, the
        // answers are ready to dispatch.
        finish(std::move(job.op), std::move(result));
        {
            std::lock_guard lock(m_mutex);
            m_running = false;
        }
        m_idle.notify_all();
    }
}

// Called at the start of each store job. The backend's open() is asked every time, while the rules
// are handled once.
bool CloudDatabaseWorker::openStore(std::string& error) {
    if (!m_backend->open(error)) return false;
    if (m_rulesInstalled || m_backend->isOperator()) return true;
    if (!m_installRules) {
        std::vector<CloudDbListRule> stored;
        std::string why;
        if (!m_backend->readRules(stored, why))
            Log::error("cloud database: the store's rules cannot be read (" + why + "); writes are refused");
        else if (stored != m_rules)
            Log::error(stored.empty() ? "cloud database: the store holds no rules; writes are refused until the operator installs them"
                                      : "cloud database: the store holds rules other than this game's; writes are refused");
        // Here the flag means compared, not installed. A mismatch is logged once and still returns
        // true, so that reads can go on.
        m_rulesInstalled = true;
        return true;
    }
    if (!m_rules.empty()) {
        // On failure the flag stays false, so the next request tries to install the rules again.
        if (!m_backend->installRules(m_rules, error)) return false;
    }
    m_rulesInstalled = true;
    return true;
}

void CloudDatabaseWorker::loadCache() {
    if (m_cacheLoaded) return;
    // Set before reading, so a missing or damaged file is not tried again on every request.
    m_cacheLoaded = true;
    std::ifstream in(m_cachePath);
    if (!in) return;
    // With exceptions turned off, broken JSON yields a discarded value, which fails the
    // is_object() test below.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        Log::error("cloud database: the local copy " + m_cachePath + " is damaged and is set aside");
        std::error_code ec;
        std::filesystem::rename(m_cachePath, m_cachePath + ".damaged", ec);
        return;
    }
    for (auto& [path, value] : json.items()) m_cache[path] = value;
}

// Updates one entry in memory and rewrites the complete file, so the cost of each call grows with
// the size of the local copy.
void CloudDatabaseWorker::remember(const std::string& path, const nlohmann::json& value) {
    if (!m_persistence.load()) return;
    loadCache();
    m_cache[path] = value;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [p, v] : m_cache) json[p] = v;
    std::error_code ec;
    const auto parent = std::filesystem::path(m_cachePath).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Written beside the real file and then renamed over it, so a failed write leaves the previous
    // copy in place. The inner block closes the stream before the rename.
    const std::string temp = m_cachePath + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << json.dump();
        if (!out) {
            Log::warning("cloud database: cannot write the local copy " + temp);
            return;
        }
    }
    std::filesystem::rename(temp, m_cachePath, ec);
    if (ec) Log::warning("cloud database: cannot replace the local copy " + m_cachePath + ": " + ec.message());
}

bool CloudDatabaseWorker::recall(const std::string& path, nlohmann::json& out) {
    if (!m_persistence.load()) return false;
    loadCache();
    // Matches exact paths only: after remembering just "a", recalling "a/b" finds nothing. A
    // remembered null counts as found, so a removed value is answered as null.
    auto it = m_cache.find(path);
    if (it == m_cache.end()) return false;
    out = it->second;
    return true;
}

}  // namespace Engine
