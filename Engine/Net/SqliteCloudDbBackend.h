#pragma once
// The embedded store: one SQLite file in WAL mode that several processes on one machine share. A write
// runs inside BEGIN IMMEDIATE, so a transaction's read, function, rule check and write are one step for
// every process; the file's writers wait for each other up to the timeout.
#include "Engine/Net/CloudDbBackend.h"

struct sqlite3;

namespace Engine {

class SqliteCloudDbBackend : public CloudDbBackend {
public:
    SqliteCloudDbBackend(std::string file, double timeoutSeconds);
    ~SqliteCloudDbBackend() override;

    bool open(std::string& error) override;
    bool isOpen() const override { return m_db != nullptr; }
    bool installRules(const std::vector<CloudDbListRule>& rules, std::string& error) override;
    bool readRules(std::vector<CloudDbListRule>& out, std::string& error) override;
    CloudDbResult read(const std::string& path) override;
    CloudDbResult write(const std::string& path, const nlohmann::json& value, const std::string& writer) override;
    CloudDbResult transaction(const std::string& path, const CloudDbTransactionFunction& function,
                              const std::string& writer, const std::atomic<bool>& cancel) override;
    CloudDbResult serverTime() override;

private:
    bool readLeaves(const std::string& path, CloudDbLeaves& out, std::string& error);
    // Inside an open write transaction: checks the rules and replaces the leaves at `path`.
    bool replace(const std::string& path, CloudDbLeaves leaves, const std::string& writer, std::string& error);
    bool exec(const char* sql, std::string& error);
    void close();

    std::string m_file;
    double m_timeoutSeconds;
    sqlite3* m_db = nullptr;
};

}  // namespace Engine
