// cloud-rules: the rules a Redis cloud database checks on every write. The game's clients never install
// them on a shared server (a client that finds other rules there refuses to write); the operator does:
//
//     tidecrest-data cloud-rules --install redis://127.0.0.1:6379 [--settings FILE] [--prefix PREFIX]
//     tidecrest-data cloud-rules --check redis://127.0.0.1:6379 ...   (0 when the server holds exactly them)
//
// The rules are the "m_rules" of the settings file (the game's own by default), under its key prefix.
#include <algorithm>
#include <fstream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "Engine/Net/CloudDatabaseSettings.h"
#include "Engine/Net/RedisCloudDbBackend.h"
#include "Tools/ToolCommand.h"

namespace {

int runCloudRules(const ToolArgs& args, ToolIo& io) {
    const auto install = args.option("install");
    const auto check = args.option("check");
    if (install.has_value() == check.has_value()) {
        io.err << "tidecrest-data cloud-rules: give one of --install ADDRESS or --check ADDRESS\n";
        return 2;
    }
    const std::string address = install ? *install : *check;
    std::string host;
    int port = 0;
    if (!Engine::RedisCloudDbBackend::parseUrl(address, host, port)) {
        io.err << "tidecrest-data cloud-rules: " << address << " is not a redis://host:port address\n";
        return 2;
    }
    const std::string file = args.option("settings", "Content/Settings/CloudDatabaseSettings.json");
    std::ifstream in(file);
    nlohmann::json json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        io.err << "tidecrest-data cloud-rules: " << file << " cannot be read as settings\n";
        return 1;
    }
    const Engine::CloudDatabaseSettings settings = Engine::CloudDatabaseSettings::fromJson(json);
    const auto listed = json.find("m_rules");
    if (settings.m_rules.empty() || !listed->is_array() || listed->size() != settings.m_rules.size()) {
        io.err << "tidecrest-data cloud-rules: " << file << " has no rules, or rules that cannot be read\n";
        return 1;
    }
    const std::string prefix = args.option("prefix", settings.m_keyPrefix);
    Engine::RedisCloudDbBackend store(address, prefix, settings.m_timeoutSeconds);
    std::string error;
    if (install) {
        if (!store.installRules(settings.m_rules, error)) {
            io.err << "tidecrest-data cloud-rules: " << error << '\n';
            return 1;
        }
        io.out << "installed " << settings.m_rules.size() << " rule(s) under " << prefix << " on " << address << '\n';
        return 0;
    }
    std::vector<Engine::CloudDbListRule> stored;
    if (!store.readRules(stored, error)) {
        io.err << "tidecrest-data cloud-rules: " << error << '\n';
        return 1;
    }
    auto own = settings.m_rules;
    std::sort(own.begin(), own.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    if (stored != own) {
        io.out << (stored.empty() ? "no rules" : "other rules") << " under " << prefix << " on " << address << '\n';
        return 1;
    }
    io.out << "the game's rules are installed under " << prefix << " on " << address << '\n';
    return 0;
}

const ToolCommandRegistration kCloudRules{
    "cloud-rules",
    "--install|--check redis://HOST:PORT [--settings FILE] [--prefix PREFIX]   install or check the cloud database's rules",
    {"install", "check", "settings", "prefix"}, &runCloudRules};

}  // namespace
