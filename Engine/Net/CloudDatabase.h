#pragma once
// The cloud database client: JSON values at '/'-separated paths in a shared store (the embedded SQLite
// file or a Redis server, by setting). Requests run in order on a worker thread; every request answers
// exactly once, on the main thread, from `dispatchCompletions()` (the frame loop calls it once per frame):
// done, aborted (a transaction that chose not to commit), failed with a reason, or cancelled.
//
//   auto db = CloudDatabase::shared();
//   db->getValue("v1/arena/close", [](const CloudDbResult& r) { if (r.ok()) use(r.value); });
//   db->runTransaction("usedcoupons/live", [](nlohmann::json& v) { ...; return eCloudDbTransaction::Commit; }, done);
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Net/CloudDatabaseSettings.h"
#include "Engine/Net/CloudDbBackend.h"

namespace Engine {

class CloudDatabaseWorker;
class CloudDbReference;

using CloudDbCompletion = std::function<void(const CloudDbResult&)>;

// One request. Shared by the client and the caller.
class CloudDbOperation {
public:
    bool isDone() const { return m_done.load(); }  // set on the main thread when the answer runs
    const CloudDbResult& result() const { return m_result; }  // read once isDone()
    // A request not yet run answers cancelled; a transaction stops before its next run.
    void cancel() { m_cancel = true; }

private:
    friend class CloudDatabase;
    friend class CloudDatabaseWorker;
    CloudDbResult m_result;
    CloudDbCompletion m_completion;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_cancel{false};
};

using CloudDbOperationRef = std::shared_ptr<CloudDbOperation>;

class CloudDatabase : public std::enable_shared_from_this<CloudDatabase> {
public:
    explicit CloudDatabase(CloudDatabaseSettings settings);
    ~CloudDatabase();  // what is still queued answers cancelled
    CloudDatabase(const CloudDatabase&) = delete;
    CloudDatabase& operator=(const CloudDatabase&) = delete;

    // The game's database, made from "Settings/CloudDatabaseSettings" on first use.
    static std::shared_ptr<CloudDatabase> shared();
    // Puts another in its place (tests); none makes the next shared() load the settings again.
    static void setShared(std::shared_ptr<CloudDatabase> database);

    // Runs the answers of finished requests of every database on the calling (main) thread.
    static int dispatchCompletions();
    // Waits until every request sent so far has run on the worker (tests, tools, shutdown).
    bool waitIdle(double timeoutSeconds);

    // Keeping a local copy of what was read and written, which answers reads while the store cannot be
    // reached. On by default; can be switched only before the first request (false and logged after).
    bool setPersistenceEnabled(bool enabled);
    bool persistenceEnabled() const;
    const CloudDatabaseSettings& settings() const { return m_settings; }

    // Opens the store and installs the settings' rules.
    CloudDbOperationRef checkDependencies(CloudDbCompletion completion);
    // Needs a reachable store; the answer's value is this session's user id.
    CloudDbOperationRef signInAnonymously(CloudDbCompletion completion);

    // The value at `path` (null when nothing is there).
    CloudDbOperationRef getValue(const std::string& path, CloudDbCompletion completion);
    // Replaces the value at `path` (null removes it). `writer` is the writer's secret: the store's rules see
    // its digest (CloudDbRules::ownerId) as the one writing, never the secret itself.
    CloudDbOperationRef setValue(const std::string& path, nlohmann::json value, CloudDbCompletion completion,
                                 std::string writer = {});
    // Runs `function` on the newest value at `path` and stores what it leaves, as one step for every
    // client of the store. Answers the committed value; Aborted when the function aborted.
    CloudDbOperationRef runTransaction(const std::string& path, CloudDbTransactionFunction function,
                                       CloudDbCompletion completion, std::string writer = {});
    // The children of `path` whose `childKey` equals `value`, as an object keyed by the child keys
    // (null when none).
    CloudDbOperationRef queryEqual(const std::string& path, const std::string& childKey, nlohmann::json value,
                                   CloudDbCompletion completion);
    // The store's time, milliseconds since 1970 UTC.
    CloudDbOperationRef getServerTime(CloudDbCompletion completion);

    // The root of the tree, for child references.
    CloudDbReference root();

    // A request that fails at once; it still answers on the main thread, like every answer.
    static CloudDbOperationRef failedRequest(CloudDbCompletion completion, std::string why);

    // Stops the worker; requests still queued answer cancelled.
    void shutdown();

private:
    CloudDatabaseSettings m_settings;
    // The store, the local copy and the request queue with its thread (CloudDatabaseWorker.h).
    std::unique_ptr<CloudDatabaseWorker> m_worker;
};

}  // namespace Engine
