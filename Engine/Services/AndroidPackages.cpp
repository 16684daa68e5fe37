/*
 * Answers launch requests from a list of installed package names, which comes from a test's list
 * if one was set and otherwise from the data folder's file, read afresh at each query. Both launch
 * methods look the name up in that same list, and a successful start is appended to a record that
 * started() copies out. One mutex guards the list and the record.
 */
#include "Engine/Services/AndroidPackages.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "Engine/Storage/DataFiles.h"

namespace Engine {

namespace {

std::mutex s_mutex;
std::optional<std::vector<std::string>> s_installed;  // none: read the data folder's list
std::vector<std::string> s_started;

// The caller must hold s_mutex; locking here would deadlock, as std::mutex is not recursive. A
// missing or unreadable file gives an empty list.
std::vector<std::string> installedLocked() {
    if (s_installed) return *s_installed;
    std::vector<std::string> list;
    if (!DataFiles::exists("installed-packages.txt")) return list;
    if (auto text = DataFiles::readText("installed-packages.txt")) {
        std::istringstream in(*text);
        std::string line;
        while (std::getline(in, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            if (AndroidPackages::isValidPackageName(line)) list.push_back(line);
        }
    }
    return list;
}

}  // namespace

bool AndroidPackages::isValidPackageName(std::string_view package) {
    if (package.empty() || package.size() > 255) return false;
    int parts = 0;
    size_t start = 0;
    // The bound includes size() so that a trailing dot gets one more turn: for "com." start
    // becomes 4, the part is empty and the name is refused.
    while (start <= package.size()) {
        const size_t dot = package.find('.', start);
        const std::string_view part = package.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (part.empty()) return false;
        const char first = part.front();
        if (!((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z'))) return false;
        for (char c : part) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
            if (!ok) return false;
        }
        ++parts;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts >= 2;
}

bool AndroidPackages::hasLaunchIntent(const std::string& package) {
    std::lock_guard lock(s_mutex);
    const auto list = installedLocked();
    return std::find(list.begin(), list.end(), package) != list.end();
}

void AndroidPackages::startLaunchIntent(const std::string& package) {
    std::lock_guard lock(s_mutex);
    const auto list = installedLocked();
    if (std::find(list.begin(), list.end(), package) == list.end())
        throw std::runtime_error("no launch intent for package " + package);
    s_started.push_back(package);
}

void AndroidPackages::setInstalled(std::vector<std::string> packages) {
    std::lock_guard lock(s_mutex);
    // An empty vector still counts as a set list, meaning no apps; reset() brings the file back.
    s_installed = std::move(packages);
}

std::vector<std::string> AndroidPackages::started() {
    std::lock_guard lock(s_mutex);
    return s_started;
}

void AndroidPackages::reset() {
    std::lock_guard lock(s_mutex);
    s_installed.reset();
    s_started.clear();
}

}  // namespace Engine
