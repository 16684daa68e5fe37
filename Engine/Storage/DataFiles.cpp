/*
 * Reads, writes, lists and deletes files by name, with pathOf() as the gate that turns a name into
 * a path. A refused name comes back as an empty path, which each operation must test before
 * touching the disk. Writes fill a temporary file, sync it, rename it over the target and then
 * sync the folder; that order is what makes the replacement atomic and durable.
 */
#include "Engine/Storage/DataFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace fs = std::filesystem;

namespace Engine {

namespace {
// Together with the process id, gives concurrent writers of the same target different temporary
// names.
std::atomic<unsigned> g_tempCounter{0};

bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        // A write may take fewer bytes than asked: if 4 of 10 are taken, the next round offers the
        // remaining 6.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // Interrupted by a signal before anything was written, so the same bytes are tried
            // again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A rename is recorded in the folder, so the folder needs its own sync to survive a power loss.
// Best effort: a failure is not reported.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

std::string DataFiles::combine(const std::string& a, const std::string& b) { return Paths::combine(a, b); }

std::string DataFiles::pathOf(std::string_view name) {
    if (name.empty()) return Paths::dataDir();
    fs::path p{std::string(name)};
    // Names come from records and peers (a friend's picture file): an absolute one could name any file.
    if (p.is_absolute()) {
        Log::error("data files: name " + std::string(name) + " is absolute; only names inside the data folder are used");
        return {};
    }
    // Compares whole path components: "a/../b" is refused, while "a..b" is an ordinary name.
    for (const auto& part : p) {
        if (part == "..") {
            Log::error("data files: name " + std::string(name) + " leaves the data folder");
            return {};
        }
    }
    return Paths::combine(Paths::dataDir(), std::string(name));
}

bool DataFiles::writeBytes(std::string_view name, ByteView bytes) {
    std::string path = pathOf(name);
    if (path.empty()) return false;
    fs::path target(path);
    std::error_code ec;
    // The error is not checked here; if the folder is missing, the open below fails and reports
    // it.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // A temporary beside the target, so the rename stays on one file system.
    std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::error("data files: cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    // The data must be on the disk before the rename, or a crash could leave the target name on
    // incomplete content.
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    int savedErrno = errno;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::error("data files: cannot write " + path + ": " + std::strerror(savedErrno));
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

bool DataFiles::writeText(std::string_view name, std::string_view text) { return writeBytes(name, asBytes(text)); }

std::optional<Bytes> DataFiles::readBytes(std::string_view name) {
    std::string path = pathOf(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("data files: cannot read " + path);
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    Bytes out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::error("data files: read of " + path + " failed");
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> DataFiles::readText(std::string_view name) {
    auto bytes = readBytes(name);
    if (!bytes) return std::nullopt;
    return asText(*bytes);
}

bool DataFiles::exists(std::string_view name) {
    std::string path = pathOf(name);
    std::error_code ec;
    // A folder of that name answers false.
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool DataFiles::remove(std::string_view name) {
    std::string path = pathOf(name);
    std::error_code ec;
    return !path.empty() && fs::remove(path, ec);
}

std::vector<std::string> DataFiles::list(std::string_view extension, std::string_view folder) {
    std::vector<std::string> out;
    std::string path = pathOf(folder);
    if (path.empty()) return out;
    std::error_code ec;
    // A missing folder sets the error code at once, so the result is an empty list.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string file = it->path().filename().string();
        if (file.find(".tmp-") != std::string::npos) continue;  // a write in progress
        // The size test keeps the subtraction from wrapping. For "b.png" and ".png" the comparison
        // starts at 5 - 4 = 1. Case matters.
        if (file.size() >= extension.size() && file.compare(file.size() - extension.size(), extension.size(), extension) == 0)
            out.push_back(file);
    }
    // Directory iteration has no defined order.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace Engine
