#pragma once
// A store behind the cloud database. Used from the database's worker thread only, one call at a time;
// every call answers, a failure with a reason. Paths are already normalised.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Net/CloudDbRules.h"

namespace Engine {

enum class eCloudDbStatus { Ok, Aborted, Failed, Cancelled };

struct CloudDbResult {
    eCloudDbStatus status = eCloudDbStatus::Failed;
    nlohmann::json value;  // what was read or committed; the server time for a time request
    std::string error;     // why it failed or was cancelled
    bool fromCache = false;  // read answered from the local copy while the store could not be reached

    bool ok() const { return status == eCloudDbStatus::Ok; }
    static CloudDbResult failed(std::string why) { return {eCloudDbStatus::Failed, nullptr, std::move(why), false}; }
    static CloudDbResult cancelled() { return {eCloudDbStatus::Cancelled, nullptr, "cancelled", false}; }
};

enum class eCloudDbTransaction { Commit, Abort };
// Gets the current value (null when absent), changes it in place and says whether to commit it. It may run
// more than once, each time from the newest value; it runs on the database's worker thread.
using CloudDbTransactionFunction = std::function<eCloudDbTransaction(nlohmann::json& value)>;

class CloudDbBackend {
public:
    virtual ~CloudDbBackend() = default;

    // Opens the store (again, after a lost connection). False with a reason.
    virtual bool open(std::string& error) = 0;
    virtual bool isOpen() const = 0;
    // Makes `rules` the rules the store checks on every write, in place of whatever it held.
    virtual bool installRules(const std::vector<CloudDbListRule>& rules, std::string& error) = 0;
    // The rules the store holds, by path.
    virtual bool readRules(std::vector<CloudDbListRule>& out, std::string& error) = 0;
    // The rules this client knows as the store's own: writes are refused, by the store's own check where it
    // can make one, unless the store holds exactly these.
    virtual void expectRules(const std::vector<CloudDbListRule>& rules) { m_expectedRules = rules; }
    // The operator's tools: writes are not held to the rules (they write the store directly anyway).
    void setOperator(bool on) { m_operator = on; }
    bool isOperator() const { return m_operator; }

    virtual CloudDbResult read(const std::string& path) = 0;
    // Replaces what is at `path` with `value` (null removes it).
    virtual CloudDbResult write(const std::string& path, const nlohmann::json& value, const std::string& writer) = 0;
    // `cancel` is looked at before every run of the function.
    virtual CloudDbResult transaction(const std::string& path, const CloudDbTransactionFunction& function,
                                      const std::string& writer, const std::atomic<bool>& cancel) = 0;
    // The store's clock in milliseconds since 1970 UTC.
    virtual CloudDbResult serverTime() = 0;

protected:
    std::vector<CloudDbListRule> m_expectedRules;
    bool m_operator = false;
};

}  // namespace Engine
