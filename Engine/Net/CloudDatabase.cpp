/*
 * Turns public database calls into jobs for one worker thread and hands the answers to the thread
 * that calls dispatchCompletions(). Arguments are checked on the caller's thread first, and bad
 * ones answer through failedRequest() without entering the queue. Jobs open the store before
 * asking the backend; values successfully read by getValue, written or committed also go into the
 * worker's local copy, which getValue falls back on when the store fails. Finished operations wait
 * in one list shared by every database until it is drained.
 */
#include "Engine/Net/CloudDatabase.h"

#include <filesystem>
#include <mutex>
#include <random>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Net/CloudDatabaseWorker.h"
#include "Engine/Net/CloudDbReference.h"
#include "Engine/Net/CloudDbTree.h"
#include "Engine/Net/RedisCloudDbBackend.h"
#include "Engine/Net/SqliteCloudDbBackend.h"

namespace Engine {

namespace {

std::mutex g_sharedMutex;
// Guarded by g_sharedMutex. This reference keeps the shared database alive even when no caller
// holds it.
std::shared_ptr<CloudDatabase> g_shared;

// Relative names are placed under the data folder; absolute and empty ones pass through unchanged.
std::string inDataFolder(const std::string& file) {
    if (file.empty() || std::filesystem::path(file).is_absolute()) return file;
    return Paths::combine(Paths::dataDir(), file);
}

std::string randomUserId() {
    std::random_device device;
    std::mt19937_64 random(device());
    static const char* alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string id;
    // 62 is the length of the alphabet (10 digits and twice 26 letters), so the index stays within
    // 0..61. Both must change together.
    for (int i = 0; i < 28; ++i) id.push_back(alphabet[random() % 62]);
    return id;
}

}  // namespace

CloudDatabase::CloudDatabase(CloudDatabaseSettings settings) : m_settings(std::move(settings)) {
    std::unique_ptr<CloudDbBackend> backend;
    if (m_settings.isRedis())
        backend = std::make_unique<RedisCloudDbBackend>(m_settings.m_backend, m_settings.m_keyPrefix, m_settings.m_timeoutSeconds);
    else
        backend = std::make_unique<SqliteCloudDbBackend>(inDataFolder(m_settings.m_sqliteFile), m_settings.m_timeoutSeconds);
    backend->setOperator(m_settings.m_operator);
    // The backend must be fully set up by now, since the worker's constructor starts the thread.
    // The last argument is true for SQLite, where the worker installs the rules itself, and false
    // for Redis, where it only compares them.
    m_worker = std::make_unique<CloudDatabaseWorker>(std::move(backend), inDataFolder(m_settings.m_cacheFile),
                                                     m_settings.m_rules, !m_settings.isRedis());
}

// Repeats harmlessly after an explicit shutdown(), because the worker returns early once its
// thread has been joined.
CloudDatabase::~CloudDatabase() { shutdown(); }

std::shared_ptr<CloudDatabase> CloudDatabase::shared() {
    std::lock_guard lock(g_sharedMutex);
    // Created while the lock is held, so two threads asking first at the same time get the same
    // database.
    if (!g_shared) g_shared = std::make_shared<CloudDatabase>(CloudDatabaseSettings::load());
    return g_shared;
}

void CloudDatabase::setShared(std::shared_ptr<CloudDatabase> database) {
    std::lock_guard lock(g_sharedMutex);
    g_shared = std::move(database);
}

void CloudDatabase::shutdown() { m_worker->shutdown(); }

bool CloudDatabase::setPersistenceEnabled(bool enabled) { return m_worker->setPersistenceEnabled(enabled); }

bool CloudDatabase::persistenceEnabled() const { return m_worker->persistenceEnabled(); }

int CloudDatabase::dispatchCompletions() {
    // The whole list is taken at once and its lock released before any answer runs. An answer may
    // therefore send new requests; whatever they finish waits for the next dispatch.
    std::vector<CloudDbOperationRef> ready = CloudDatabaseWorker::takeFinished();
    for (const auto& op : ready) {
        // Set before the answer runs, so code inside the completion already sees isDone() as true.
        op->m_done = true;
        // Taken out and dropped here, on the main thread: the worker may still hold the operation, and if its
        // reference were the last, what the answer captured (the database itself, say) would be destroyed on
        // the worker, which would then wait for its own end.
        CloudDbCompletion completion = std::move(op->m_completion);
        op->m_completion = nullptr;
        if (!completion) continue;
        // The batch has already left the shared list, so an exception escaping here would lose the
        // answers after it.
        try {
            completion(op->m_result);
        } catch (const std::exception& e) {
            Log::exception(std::string("cloud database: an answer threw: ") + e.what());
        }
    }
    // Counts every finished operation, including those without a completion.
    return static_cast<int>(ready.size());
}

bool CloudDatabase::waitIdle(double timeoutSeconds) { return m_worker->waitIdle(timeoutSeconds); }

// Goes straight to the finished list instead of the queue, so this answer can arrive before those
// of earlier requests still waiting for the worker.
CloudDbOperationRef CloudDatabase::failedRequest(CloudDbCompletion completion, std::string why) {
    auto op = std::make_shared<CloudDbOperation>();
    op->m_completion = std::move(completion);
    CloudDatabaseWorker::finish(op, CloudDbResult::failed(std::move(why)));
    return op;
}

CloudDbOperationRef CloudDatabase::checkDependencies(CloudDbCompletion completion) {
    // Jobs capture the plain worker pointer, not the database. The pointer stays valid because the
    // worker joins its thread before it is destroyed, and a shared reference would let a queued
    // job keep the database alive.
    return m_worker->enqueue(std::move(completion), [worker = m_worker.get()](CloudDbOperation&) {
        std::string error;
        if (!worker->openStore(error)) return CloudDbResult::failed(error);
        return CloudDbResult{eCloudDbStatus::Ok, "available", {}, false};
    });
}

CloudDbOperationRef CloudDatabase::signInAnonymously(CloudDbCompletion completion) {
    return m_worker->enqueue(std::move(completion), [worker = m_worker.get()](CloudDbOperation&) {
        std::string error;
        if (!worker->openStore(error)) return CloudDbResult::failed(error);
        CloudDbResult time = worker->backend().serverTime();  // the store answers, so the session is live
        if (!time.ok()) return time;
        // Every successful sign-in makes a new random id; calling twice gives two different ones.
        return CloudDbResult{eCloudDbStatus::Ok, randomUserId(), {}, false};
    });
}

CloudDbOperationRef CloudDatabase::getValue(const std::string& path, CloudDbCompletion completion) {
    std::string normalized, error;
    // The path is normalized on the caller's thread, and the job captures only the normalized
    // form, which is also the key of the local copy. An empty result, the root, is allowed for
    // reading but refused for writing.
    if (!CloudDbTree::normalizePath(path, normalized, error)) return failedRequest(std::move(completion), error);
    return m_worker->enqueue(std::move(completion), [worker = m_worker.get(), normalized](CloudDbOperation&) {
        std::string why;
        CloudDbResult result = worker->openStore(why) ? worker->backend().read(normalized) : CloudDbResult::failed(why);
        if (result.ok()) {
            worker->remember(normalized, result.value);
        } else if (nlohmann::json copy; worker->recall(normalized, copy)) {
            Log::warning("cloud database: " + result.error + "; " + normalized + " is answered from the local copy");
            // The status becomes Ok, so the caller's ok() test passes; the last field is true to
            // set this answer apart from one given by the store.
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
    // Flattening serves only as a check and the leaves are thrown away: a value that cannot be
    // flattened is refused before it is queued.
    if (!CloudDbTree::flatten(value, check, error)) return failedRequest(std::move(completion), error);
    return m_worker->enqueue(std::move(completion), [worker = m_worker.get(), normalized, value = std::move(value), writer = std::move(writer)](CloudDbOperation&) {
        std::string why;
        if (!worker->openStore(why)) return CloudDbResult::failed(why);
        CloudDbResult result = worker->backend().write(normalized, value, writer);
        // Remembers the value the backend reports back, not the one that was passed in.
        if (result.ok()) worker->remember(normalized, result.value);
        return result;
    });
}

CloudDbOperationRef CloudDatabase::runTransaction(const std::string& path, CloudDbTransactionFunction function,
                                                  CloudDbCompletion completion, std::string writer) {
    std::string normalized, error;
    if (!CloudDbTree::normalizePath(path, normalized, error)) return failedRequest(std::move(completion), error);
    if (normalized.empty()) return failedRequest(std::move(completion), "the root cannot be written as a whole");
    if (!function) return failedRequest(std::move(completion), "a transaction needs a function");
    // The function is handed to the backend from a job on the worker thread, so it must not rely
    // on running on the main thread or touch main-thread state unguarded. m_cancel goes along so
    // that a cancel can stop the transaction between runs.
    return m_worker->enqueue(std::move(completion),
                   [worker = m_worker.get(), normalized, function = std::move(function), writer = std::move(writer)](CloudDbOperation& op) {
                       std::string why;
                       if (!worker->openStore(why)) return CloudDbResult::failed(why);
                       CloudDbResult result = worker->backend().transaction(normalized, function, writer, op.m_cancel);
                       if (result.ok()) worker->remember(normalized, result.value);
                       return result;
                   });
}

// Reads the whole subtree at `path` and filters its direct children on the worker, so the cost
// grows with the subtree and not with the number of matches.
CloudDbOperationRef CloudDatabase::queryEqual(const std::string& path, const std::string& childKey, nlohmann::json value,
                                              CloudDbCompletion completion) {
    std::string normalized, key, error;
    if (!CloudDbTree::normalizePath(path, normalized, error) || !CloudDbTree::normalizePath(childKey, key, error))
        return failedRequest(std::move(completion), error);
    if (key.empty()) return failedRequest(std::move(completion), "a query needs a child key");
    return m_worker->enqueue(std::move(completion), [worker = m_worker.get(), normalized, key, value = std::move(value)](CloudDbOperation&) {
        std::string why;
        CloudDbResult result = worker->openStore(why) ? worker->backend().read(normalized) : CloudDbResult::failed(why);
        if (!result.ok()) return result;
        nlohmann::json matches = nlohmann::json::object();
        auto consider = [&](const std::string& childName, const nlohmann::json& child) {
            if (!child.is_object()) return;
            const nlohmann::json* at = &child;
            // Follows a nested key one segment at a time. For "stats/level" the first pass takes
            // "stats" (0 to 5), the second "level" (6 to 11), and start = 12 then ends the loop.
            for (size_t start = 0; at && start <= key.size();) {
                size_t end = key.find('/', start);
                if (end == std::string::npos) end = key.size();
                // Stepping into something that is not an object leaves `at` null, which ends the
                // walk without a match.
                auto it = at->is_object() ? at->find(key.substr(start, end - start)) : at->end();
                at = (at->is_object() && it != at->end()) ? &*it : nullptr;
                start = end + 1;
            }
            // A missing key never matches, even when `value` is null, because `at` is null then.
            // The match keeps the entire child, not just the compared member.
            if (at && *at == value) matches[childName] = child;
        };
        // Children held as an array are keyed by index, so element 2 is returned under "2".
        if (result.value.is_array())
            for (size_t i = 0; i < result.value.size(); ++i) consider(std::to_string(i), result.value[i]);
        else if (result.value.is_object())
            for (auto& [name, child] : result.value.items()) consider(name, child);
        result.value = matches.empty() ? nlohmann::json() : std::move(matches);
        return result;
    });
}

// Answered by the store alone; there is no local fallback for the time.
CloudDbOperationRef CloudDatabase::getServerTime(CloudDbCompletion completion) {
    return m_worker->enqueue(std::move(completion), [worker = m_worker.get()](CloudDbOperation&) {
        std::string why;
        return worker->openStore(why) ? worker->backend().serverTime() : CloudDbResult::failed(why);
    });
}

// Needs the database to be owned by a shared_ptr, as shared() makes it; otherwise
// shared_from_this() throws std::bad_weak_ptr.
CloudDbReference CloudDatabase::root() { return {shared_from_this(), ""}; }

}  // namespace Engine
