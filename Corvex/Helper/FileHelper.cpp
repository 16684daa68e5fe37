/*
 * Joins paths under the game's resource and data folders, and lists the plain files of one folder.
 * The two make... functions pass their root to combine, so a name starting with '/' gives them an
 * empty string as well. getFiles reports trouble through the log and its result, and the two
 * extension helpers serve its filter and its name trimming.
 */
#include "Corvex/Helper/FileHelper.h"

#include <filesystem>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Paths.h"

namespace Corvex {
namespace {

// Extension as the game has always read it: from the last dot of the name, none when the dot ends it.
std::string extensionOf(const std::string& name) {
    auto dot = name.rfind('.');
    if (dot == std::string::npos || dot + 1 == name.size()) return {};
    return name.substr(dot);
}

// Cuts at the last dot: "a.tar.gz" gives "a.tar", and "name." gives "name".
std::string withoutExtensionOf(const std::string& name) {
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

std::string FileHelper::combine(const std::string& path1, const std::string& path2) {
    // path2 is known to be non-empty here, which front() requires.
    if (path2.empty()) return path1;
    // The second part names something inside the first: an absolute one would escape it.
    if (path2.front() == '/') {
        Console::error("combine: {0} is absolute and is refused", path2);
        return {};
    }
    if (path1.empty()) return path2;
    if (path1.back() == '/') return path1 + path2;
    return path1 + "/" + path2;
}

std::string FileHelper::makeDataPath(const std::string& filename) {
    return combine(Engine::Paths::resourceDir(), filename);
}

std::string FileHelper::makePersistentDataPath(const std::string& filename) {
    return combine(Engine::Paths::dataDir(), filename);
}

std::vector<std::string> FileHelper::getFiles(const std::string& path, bool withoutExtension,
                                              const std::set<std::string>* exceptExtentions) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    if (ec) {
        Console::error("getFiles: cannot read folder {0}: {1}", path, ec.message());
        return out;
    }
    // increment(ec) stores an error instead of throwing, so a listing that stops early still
    // returns the names gathered so far.
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        // A separate error code keeps one unreadable entry from ending the whole listing; that
        // entry is just skipped.
        std::error_code fe;
        if (!it->is_regular_file(fe)) continue;
        std::string name = it->path().filename().string();
        if (exceptExtentions && exceptExtentions->count(extensionOf(name))) continue;
        out.push_back(withoutExtension ? withoutExtensionOf(name) : name);
    }
    if (ec) Console::error("getFiles: listing {0} stopped: {1}", path, ec.message());
    return out;
}

}  // namespace Corvex
