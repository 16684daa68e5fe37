#include "Engine/Net/CloudDatabase.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Net/CloudDbReference.h"
#include "Engine/Net/CloudDbTree.h"
#include "Engine/Net/RedisCloudDbBackend.h"
#include "Engine/Net/SqliteCloudDbBackend.h"

namespace Engine {

namespace {

// Answers of every database wait here for the main thread.
std::mutex g_finishedMutex;
std::vector<CloudDbOperationRef> g_finished;

std::mutex g_sharedMutex;
std::shared_ptr<CloudDatabase> g_shared;

std::string inDataFolder(const std::string& file) {
    if (file.empty() || std::filesystem::path(file).is_absolute()) return file;
    return Paths::combine(Paths::dataDir(), file);
}

std::string randomUserId() {
    std::random_device device;
    std::mt19937_64 random(device());
    static const char* alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string id;
    for (int i = 0; i < 28; ++i) id.push_back(alphabet[random() % 62]);
    return id;
}

}  // namespace

CloudDatabase::CloudDatabase(CloudDatabaseSettings settings) : m_settings(std::move(settings)) {
    if (m_settings.isRedis())
        m_backend = std::make_unique<RedisCloudDbBackend>(m_settings.m_backend, m_settings.m_keyPrefix, m_settings.m_timeoutSeconds);
    else
        m_backend = std::make_unique<SqliteCloudDbBackend>(inDataFolder(m_settings.m_sqliteFile), m_settings.m_timeoutSeconds);
    m_cachePath = inDataFolder(m_settings.m_cacheFile);
    m_worker = std::thread([this] { workerLoop(); });
}

CloudDatabase::~CloudDatabase() { shutdown(); }

std::shared_ptr<CloudDatabase> CloudDatabase::shared() {
    std::lock_guard lock(g_sharedMutex);
    if (!g_shared) g_shared = std::make_shared<CloudDatabase>(CloudDatabaseSettings::load());
    return g_shared;
}

void CloudDatabase::setShared(std::shared_ptr<CloudDatabase> database) {
    std::lock_guard lock(g_sharedMutex);
    g_shared = std::move(database);
}

void CloudDatabase::shutdown() {
    std::deque<Job> dropped;
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping && !m_worker.joinable()) return;
        m_stopping = true;
        dropped.swap(m_queue);
    }
    m_wake.notify_all();
    for (auto& job : dropped) finish(job.op, CloudDbResult::cancelled());
    if (m_worker.joinable()) m_worker.join();
    m_idle.notify_all();
}

bool CloudDatabase::setPersistenceEnabled(bool enabled) {
    if (m_started.load()) {
        Log::error("cloud database: persistence can only be switched before the first request");
        return false;
    }
    m_persistence = enabled;
    return true;
}

void CloudDatabase::finish(const CloudDbOperationRef& op, CloudDbResult result) {
    op->m_result = std::move(result);
    std::lock_guard lock(g_finishedMutex);
    g_finished.push_back(op);
}

int CloudDatabase::dispatchCompletions() {
    std::vector<CloudDbOperationRef> ready;
    {
        std::lock_guard lock(g_finishedMutex);
        ready.swap(g_finished);
    }
    for (const auto& op : ready) {
        op->m_done = true;
        // Taken out and dropped here, on the main thread: the worker may still hold the operation, and if its
        // reference were the last, what the answer captured (the database itself, say) would be destroyed on
        // the worker, which would then wait for its own end.
        CloudDbCompletion completion = std::move(op->m_completion);
        op->m_completion = nullptr;
        if (!completion) continue;
        try {
            completion(op->m_result);
        } catch (const std::exception& e) {
            Log::exception(std::string("cloud database: an answer threw: ") + e.what());
        }
    }
    return static_cast<int>(ready.size());
}

bool CloudDatabase::waitIdle(double timeoutSeconds) {
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                           [this] { return (m_queue.empty() && !m_running) || m_stopping; });
}

CloudDbOperationRef CloudDatabase::failedRequest(CloudDbCompletion completion, std::string why) {
    auto op = std::make_shared<CloudDbOperation>();
    op->m_completion = std::move(completion);
    finish(op, CloudDbResult::failed(std::move(why)));
    return op;
}

CloudDbOperationRef CloudDatabase::enqueue(CloudDbCompletion completion, Work work) {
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
    finish(op, CloudDbResult::cancelled());
    return op;
}

void CloudDatabase::workerLoop() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) break;
            job = std::move(m_queue.front());
            m_queue.pop_front();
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
            if (job.op->m_cancel.load() && result.status != eCloudDbStatus::Ok) result = CloudDbResult::cancelled();
        }
        finish(job.op, std::move(result));
        {
            std::lock_guard lock(m_mutex);
            m_running = false;
        }
        m_idle.notify_all();
    }
}

bool CloudDatabase::openStore(std::string& error) {
    if (!m_backend->open(error)) return false;
    if (!m_rulesInstalled && !m_settings.m_rules.empty()) {
        if (!m_backend->installRules(m_settings.m_rules, error)) return false;
        m_rulesInstalled = true;
    }
    return true;
}

void CloudDatabase::loadCache() {
    if (m_cacheLoaded) return;
    m_cacheLoaded = true;
    std::ifstream in(m_cachePath);
    if (!in) return;
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        Log::error("cloud database: the local copy " + m_cachePath + " is damaged and is set aside");
        std::error_code ec;
        std::filesystem::rename(m_cachePath, m_cachePath + ".damaged", ec);
        return;
    }
    for (auto& [path, value] : json.items()) m_cache[path] = value;
}

void CloudDatabase::remember(const std::string& path, const nlohmann::json& value) {
    if (!m_persistence.load()) return;
    loadCache();
    m_cache[path] = value;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [p, v] : m_cache) json[p] = v;
    std::error_code ec;
    const auto parent = std::filesystem::path(m_cachePath).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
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

bool CloudDatabase::recall(const std::string& path, nlohmann::json& out) {
    if (!m_persistence.load()) return false;
    loadCache();
    auto it = m_cache.find(path);
    if (it == m_cache.end()) return false;
    out = it->second;
    return true;
}

CloudDbOperationRef CloudDatabase::checkDependencies(CloudDbCompletion completion) {
    return enqueue(std::move(completion), [this](CloudDbOperation&) {
        std::string error;
        if (!openStore(error)) return CloudDbResult::failed(error);
        return CloudDbResult{eCloudDbStatus::Ok, "available", {}, false};
    });
}

CloudDbOperationRef CloudDatabase::signInAnonymously(CloudDbCompletion completion) {
    return enqueue(std::move(completion), [this](CloudDbOperation&) {
        std::string error;
        if (!openStore(error)) return CloudDbResult::failed(error);
        CloudDbResult time = m_backend->serverTime();  // the store answers, so the session is live
        if (!time.ok()) return time;
        return CloudDbResult{eCloudDbStatus::Ok, randomUserId(), {}, false};
    });
}

CloudDbOperationRef CloudDatabase::getValue(const std::string& path, CloudDbCompletion completion) {
    std::string normalized, error;
    if (!CloudDbTree::normalizePath(path, normalized, error)) return failedRequest(std::move(completion), error);
    return enqueue(std::move(completion), [this, normalized](CloudDbOperation&) {
        std::string why;
        CloudDbResult result = openStore(why) ? m_backend->read(normalized) : CloudDbResult::failed(why);
        if (result.ok()) {
            remember(normalized, result.value);
        } else if (nlohmann::json copy; recall(normalized, copy)) {
            Log::warning("cloud database: " + result.error + "; " + normalized + " is answered from the local copy");
            result = {eCloudDbStatus::Ok, std::move(copy), {}, true};
        }
        return result;
    });
}

CloudDbOperationRef CloudDatabase::setValue(const std::string& path, nlohmann::json value, CloudDbCompletion completion,
                                            std::string writer) {
    std::string normalized, error;
    if (!CloudDbTree::normalizePath(path, normalized, error)) return failedRequest(std::move(completion), error);
    if (normalized.empty()) return failedRequest(std::move(completion), "the root cannot be written as a whole");
    CloudDbLeaves check;
    if (!CloudDbTree::flatten(value, check, error)) return failedRequest(std::move(completion), error);
    return enqueue(std::move(completion), [this, normalized, value = std::move(value), writer = std::move(writer)](CloudDbOperation&) {
        std::string why;
        if (!openStore(why)) return CloudDbResult::failed(why);
        CloudDbResult result = m_backend->write(normalized, value, writer);
        if (result.ok()) remember(normalized, result.value);
        return result;
    });
}

CloudDbOperationRef CloudDatabase::runTransaction(const std::string& path, CloudDbTransactionFunction function,
                                                  CloudDbCompletion completion, std::string writer) {
    std::string normalized, error;
    if (!CloudDbTree::normalizePath(path, normalized, error)) return failedRequest(std::move(completion), error);
    if (normalized.empty()) return failedRequest(std::move(completion), "the root cannot be written as a whole");
    if (!function) return failedRequest(std::move(completion), "a transaction needs a function");
    return enqueue(std::move(completion),
                   [this, normalized, function = std::move(function), writer = std::move(writer)](CloudDbOperation& op) {
                       std::string why;
                       if (!openStore(why)) return CloudDbResult::failed(why);
                       CloudDbResult result = m_backend->transaction(normalized, function, writer, op.m_cancel);
                       if (result.ok()) remember(normalized, result.value);
                       return result;
                   });
}

CloudDbOperationRef CloudDatabase::queryEqual(const std::string& path, const std::string& childKey, nlohmann::json value,
                                              CloudDbCompletion completion) {
    std::string normalized, key, error;
    if (!CloudDbTree::normalizePath(path, normalized, error) || !CloudDbTree::normalizePath(childKey, key, error))
        return failedRequest(std::move(completion), error);
    if (key.empty()) return failedRequest(std::move(completion), "a query needs a child key");
    return enqueue(std::move(completion), [this, normalized, key, value = std::move(value)](CloudDbOperation&) {
        std::string why;
        CloudDbResult result = openStore(why) ? m_backend->read(normalized) : CloudDbResult::failed(why);
        if (!result.ok()) return result;
        nlohmann::json matches = nlohmann::json::object();
        auto consider = [&](const std::string& childName, const nlohmann::json& child) {
            if (!child.is_object()) return;
            const nlohmann::json* at = &child;
            for (size_t start = 0; at && start <= key.size();) {
                size_t end = key.find('/', start);
                if (end == std::string::npos) end = key.size();
                auto it = at->is_object() ? at->find(key.substr(start, end - start)) : at->end();
                at = (at->is_object() && it != at->end()) ? &*it : nullptr;
                start = end + 1;
            }
            if (at && *at == value) matches[childName] = child;
        };
        if (result.value.is_array())
            for (size_t i = 0; i < result.value.size(); ++i) consider(std::to_string(i), result.value[i]);
        else if (result.value.is_object())
            for (auto& [name, child] : result.value.items()) consider(name, child);
        result.value = matches.empty() ? nlohmann::json() : std::move(matches);
        return result;
    });
}

CloudDbOperationRef CloudDatabase::getServerTime(CloudDbCompletion completion) {
    return enqueue(std::move(completion), [this](CloudDbOperation&) {
        std::string why;
        return openStore(why) ? m_backend->serverTime() : CloudDbResult::failed(why);
    });
}

CloudDbReference CloudDatabase::root() { return {shared_from_this(), ""}; }

}  // namespace Engine
