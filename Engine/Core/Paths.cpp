/*
 * Works out the data and resource folders on first request and caches each in a file-level string
 * under one shared mutex. Environment variables are read while a cache is empty, so changing them
 * later has no effect, while a setter replaces the cached value at once.
 */
#include "Engine/Core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "Engine/Core/Log.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {
std::mutex g_mutex;
std::string g_dataDir;
std::string g_resourceDir;

// Unset and empty variables both come back as an empty string, so callers fall through to their
// next choice.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

std::string Paths::dataDir() {
    std::lock_guard lock(g_mutex);
    if (g_dataDir.empty()) {
        std::string dir = env("TIDECREST_HOME");
        if (dir.empty()) {
            std::string xdg = env("XDG_DATA_HOME");
            if (xdg.empty()) {
                std::string home = env("HOME");
                xdg = home.empty() ? std::string(".") : combine(home, ".local/share");
            }
            dir = combine(xdg, "tidecrest");
        }
        g_dataDir = dir;
    }
    // Repeated on each call, so a folder deleted while running is made again. Failure is logged
    // and the path still returned.
    std::error_code ec;
    fs::create_directories(g_dataDir, ec);
    if (ec) Log::error("data folder " + g_dataDir + " cannot be created: " + ec.message());
    return g_dataDir;
}

// An empty `dir` clears the cache, so the next dataDir() consults the environment again.
void Paths::setDataDir(const std::string& dir) {
    std::lock_guard lock(g_mutex);
    g_dataDir = dir;
}

std::string Paths::resourceDir() {
    std::lock_guard lock(g_mutex);
    if (g_resourceDir.empty()) {
        std::string dir = env("TIDECREST_RESOURCES");
        if (dir.empty()) dir = combine(executableDir(), "Resources");
        g_resourceDir = dir;
    }
    return g_resourceDir;
}

void Paths::setResourceDir(const std::string& dir) {
    std::lock_guard lock(g_mutex);
    g_resourceDir = dir;
}

// Takes no lock, because the getters call it while holding the non-recursive g_mutex. "a/" and
// "/b" give "a/b".
std::string Paths::combine(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    bool aSlash = a.back() == '/';
    bool bSlash = b.front() == '/';
    if (aSlash && bSlash) return a + b.substr(1);
    if (aSlash || bSlash) return a + b;
    return a + "/" + b;
}

std::string Paths::executableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return exe.parent_path().string();
}

}  // namespace Engine
