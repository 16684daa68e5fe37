#include "Engine/Services/AndroidBridge.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "Engine/Core/Log.h"

extern char** environ;

namespace Engine {
namespace {

bool recordOnlyFromEnvironment() {
    const char* v = std::getenv("TIDECREST_LINKS");
    return v && std::string_view(v) == "record";
}

bool spawnXdgOpen(const std::string& url) { return AndroidBridge::systemOpen(url, false); }

std::string machineOperatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

std::vector<std::string> defaultImageQuery(AndroidBridge::eMediaVolume volume) {
    std::vector<std::string> out;
    if (volume != AndroidBridge::eMediaVolume::External) return out;
    const char* home = std::getenv("HOME");
    if (!home || !*home) return out;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path root = fs::path(home) / "Pictures";
    if (!fs::is_directory(root, ec)) return out;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code fe;
        if (it->is_regular_file(fe)) out.push_back(it->path().string());
    }
    return out;
}

struct BridgeState {
    std::mutex mutex;
    AndroidBridge::Opener opener = spawnXdgOpen;
    bool recordOnly = recordOnlyFromEnvironment();
    std::vector<OpenedUrl> opened;
    std::vector<SharedFile> shared;
    std::string operatingSystem;
    AndroidBridge::MediaQuery mediaQuery;
};

BridgeState& state() {
    static BridgeState s;
    return s;
}

}  // namespace

bool AndroidBridge::systemOpen(const std::string& url, bool waitForExit) {
    // xdg-open gets the address as its only argument; no shell ever sees the text.
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::warning("xdg-open could not be started for " + url);
        return false;
    }
    auto reap = [pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0) {
            if (errno != EINTR) return false;
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    if (waitForExit) return reap();
    // Reap the child without holding up the frame.
    std::thread(reap).detach();
    return true;
}

bool AndroidBridge::isOpenableAddress(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https" && scheme != "mailto" && scheme != "market") return false;
    // A control character has no place in an address and could confuse the handler that receives it.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

void AndroidBridge::openUrl(const std::string& url) {
    Opener opener;
    bool allowed = isOpenableAddress(url);
    {
        std::lock_guard lock(state().mutex);
        if (allowed && !state().recordOnly) opener = state().opener;
    }
    bool handed = opener ? opener(url) : false;
    if (!allowed) Log::info("address not opened (not a web, mail or store address): " + url);
    std::lock_guard lock(state().mutex);
    state().opened.push_back({url, handed});
}

void AndroidBridge::setOpener(Opener opener) {
    std::lock_guard lock(state().mutex);
    state().recordOnly = !opener;
    state().opener = std::move(opener);
}

void AndroidBridge::useSystemOpener() {
    std::lock_guard lock(state().mutex);
    state().opener = spawnXdgOpen;
    state().recordOnly = recordOnlyFromEnvironment();
}

std::vector<OpenedUrl> AndroidBridge::openedUrls() {
    std::lock_guard lock(state().mutex);
    return state().opened;
}

void AndroidBridge::clearOpenedUrls() {
    std::lock_guard lock(state().mutex);
    state().opened.clear();
}

bool AndroidBridge::shareFile(const std::string& path, const std::string& subject) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        Log::error("share: no file at " + path);
        return false;
    }
    Log::info("share: " + path + " (" + subject + ")");
    std::lock_guard lock(state().mutex);
    state().shared.push_back({path, subject});
    return true;
}

std::vector<SharedFile> AndroidBridge::sharedFiles() {
    std::lock_guard lock(state().mutex);
    return state().shared;
}

void AndroidBridge::clearSharedFiles() {
    std::lock_guard lock(state().mutex);
    state().shared.clear();
}

std::string AndroidBridge::operatingSystem() {
    {
        std::lock_guard lock(state().mutex);
        if (!state().operatingSystem.empty()) return state().operatingSystem;
    }
    return machineOperatingSystem();
}

void AndroidBridge::setOperatingSystem(std::string text) {
    std::lock_guard lock(state().mutex);
    state().operatingSystem = std::move(text);
}

std::vector<std::string> AndroidBridge::queryImagePaths(eMediaVolume volume) {
    MediaQuery query;
    {
        std::lock_guard lock(state().mutex);
        query = state().mediaQuery;
    }
    return query ? query(volume) : defaultImageQuery(volume);
}

void AndroidBridge::setMediaQuery(MediaQuery query) {
    std::lock_guard lock(state().mutex);
    state().mediaQuery = std::move(query);
}

}  // namespace Engine
