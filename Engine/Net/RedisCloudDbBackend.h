#pragma once
// The Redis store ("redis://host:port", hiredis). Leaves live in one hash (path -> JSON text) with a sorted
// set of their paths for range reads. Every write is a Lua script run on the server: it reads the current
// leaves, checks the stored rules, takes the server's time for the timestamp placeholder and writes, all
// as one step. A transaction runs its function here and commits only if the leaves it started from are
// still there; otherwise it runs again from the newer ones.
#include "Engine/Net/CloudDbBackend.h"

struct redisContext;
struct redisReply;

namespace Engine {

class RedisCloudDbBackend : public CloudDbBackend {
public:
    // `url` is "redis://host:port"; keys are named "<keyPrefix>:...".
    RedisCloudDbBackend(std::string url, std::string keyPrefix, double timeoutSeconds);
    ~RedisCloudDbBackend() override;

    // Host and port of a "redis://host:port" address; false for anything else.
    static bool parseUrl(const std::string& url, std::string& host, int& port);

    bool open(std::string& error) override;
    bool isOpen() const override { return m_context != nullptr; }
    // The operator's command: the client never installs rules on a shared server.
    bool installRules(const std::vector<CloudDbListRule>& rules, std::string& error) override;
    bool readRules(std::vector<CloudDbListRule>& out, std::string& error) override;
    CloudDbResult read(const std::string& path) override;
    CloudDbResult write(const std::string& path, const nlohmann::json& value, const std::string& writer) override;
    CloudDbResult transaction(const std::string& path, const CloudDbTransactionFunction& function,
                              const std::string& writer, const std::atomic<bool>& cancel) override;
    CloudDbResult serverTime() override;

private:
    enum class eCommit { Done, Conflict, Refused, Failed };
    // One command; a null reply (a lost connection) closes the context so the next call reconnects.
    redisReply* command(const std::vector<std::string>& args, std::string& error);
    // EVALSHA of one of the scripts, loading it when the server does not know it yet.
    redisReply* script(const std::string& source, const std::string& sha, const std::vector<std::string>& args,
                       std::string& error);
    bool readLeaves(const std::string& path, CloudDbLeaves& out, std::string& error);
    eCommit commit(const std::string& path, const CloudDbLeaves* expected, const CloudDbLeaves& leaves,
                   const std::string& writer, CloudDbLeaves& written, std::string& error);
    void close();

    std::string m_url;
    std::string m_prefix;
    double m_timeoutSeconds;
    redisContext* m_context = nullptr;
};

}  // namespace Engine
