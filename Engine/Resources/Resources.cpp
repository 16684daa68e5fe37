/*
 * Finds files in the resource folder and turns them into typed, cached objects. A path is checked,
 * tried with several extensions and read as text; loadAny() puts a loader chosen by type and a
 * cache on top of that. Loaders and cache live in one state object, set up on first use together
 * with the text loader and a scene-unload hook that drops unused entries. Templates come from
 * Templates::find and settings are parsed anew on each call, so neither passes through this cache.
 */
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/ResourcesJson.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Scenes.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {

// Tried in this order, so an exact file name wins: "waves" is looked for as waves, waves.txt,
// waves.json, then waves.bytes.
const char* const kExtensions[] = {"", ".txt", ".json", ".bytes"};

// The type is part of the key, so one path loaded as two types gives two separate entries.
struct CacheKey {
    std::type_index type;
    std::string path;
    bool operator<(const CacheKey& o) const { return type != o.type ? type < o.type : path < o.path; }
};

struct ResourceState {
    std::map<std::type_index, Resources::AnyLoader> loaders;
    std::map<CacheKey, std::shared_ptr<void>> cache;
    bool unloadHooked = false;
};

ResourceState& state() {
    static ResourceState s;
    if (!s.unloadHooked) {
        // Set before the registrations, so a call that came back into state() during them would
        // not register twice.
        s.unloadHooked = true;
        Scenes::addUnloadHandler([] { Resources::unloadUnused(); });
        s.loaders.emplace(std::type_index(typeid(TextAsset)), [](const std::string& path) -> std::shared_ptr<void> {
            auto text = Resources::loadText(path);
            if (!text) return nullptr;
            auto asset = std::make_shared<TextAsset>();
            auto slash = path.find_last_of('/');
            // "Config/waves" gets the name "waves"; an extension written in the path stays in the
            // name.
            asset->name = slash == std::string::npos ? path : path.substr(slash + 1);
            asset->path = path;
            asset->text = std::move(*text);
            return asset;
        });
    }
    return s;
}

// Resource paths are relative and stay inside the resource folder.
bool safePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::stringstream ss(path);
    std::string part;
    // Only a whole part equal to ".." is refused: "a/../b" fails while "a..b" passes.
    while (std::getline(ss, part, '/'))
        if (part == "..") return false;
    return path.find('\0') == std::string::npos;
}

// Binary mode keeps line endings as they are in the file. An empty file gives an empty string, not
// nullopt.
std::optional<std::string> readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
}

}  // namespace

void Resources::warnMissing(const char* what, const std::string& path) {
    Log::warning(std::string(what) + " '" + path + "' not found");
}

// Logs nothing on failure, so callers report a miss themselves. The error_code overload makes a
// file system error count as not found instead of throwing.
std::optional<std::string> Resources::locate(const std::string& path) {
    if (!safePath(path)) return std::nullopt;
    std::string base = Paths::combine(Paths::resourceDir(), path);
    for (const char* ext : kExtensions) {
        std::error_code ec;
        std::string candidate = base + ext;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::loadText(const std::string& path) {
    // locate() makes the same check, but repeating it here lets the log tell a refused path from a
    // missing file.
    if (!safePath(path)) {
        Log::error("resource path '" + path + "' refused: it must be relative and stay inside the resource folder");
        return std::nullopt;
    }
    auto file = locate(path);
    if (!file) {
        warnMissing("resource", path);
        return std::nullopt;
    }
    auto text = readFile(*file);
    if (!text) Log::error("resource '" + path + "' could not be read");
    return text;
}

std::optional<nlohmann::json> ResourcesJson::loadSettings(const std::string& path) {
    auto text = Resources::loadText(path);
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        Log::error("settings '" + path + "' are not valid JSON: " + e.what());
        return std::nullopt;
    }
}

// An empty loader removes the type's entry. Objects already cached are still returned, because
// loadAny() looks in the cache first.
void Resources::registerAnyLoader(std::type_index type, AnyLoader loader) {
    auto& s = state();
    if (loader)
        s.loaders[type] = std::move(loader);
    else
        s.loaders.erase(type);
}

bool Resources::hasAnyLoader(std::type_index type) { return state().loaders.count(type) > 0; }

std::shared_ptr<void> Resources::loadAny(std::type_index type, const std::string& path) {
    auto& s = state();
    CacheKey key{type, path};
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        Log::error(std::string("no loader for resources of type ") + type.name() + " ('" + path + "')");
        return nullptr;
    }
    std::shared_ptr<void> result;
    AnyLoader fn = loader->second;  // the loader may register others
    try {
        result = fn(path);
    } catch (const std::exception& e) {
        Log::exception("loading '" + path + "' threw: " + e.what());
        return nullptr;
    }
    if (!result) {
        // The text loader has said so already.
        if (type != std::type_index(typeid(TextAsset))) warnMissing("resource", path);
        return nullptr;
    }
    // Only successes are stored, so a failed load is tried again on the next call.
    s.cache[key] = result;
    return result;
}

AsyncOperation Resources::loadAnyAsync(std::type_index type, const std::string& path) {
    AsyncOperation op;
    // The load itself runs inside the posted call. The result is set before complete(), and a
    // failed load completes too, with a null result.
    Frame::post([op, type, path]() mutable {
        op.setResult(loadAny(type, path));
        op.complete();
    });
    return op;
}

std::optional<Template> Resources::loadTemplate(const std::string& path) {
    auto t = Templates::find(path);
    if (!t) warnMissing("template", path);
    return t;
}

ResourceRequest<Template> Resources::loadTemplateAsync(const std::string& path) {
    AsyncOperation op;
    Frame::post([op, path]() mutable {
        // A missing template leaves the result unset but still completes, so a waiting caller is
        // not left hanging.
        if (auto t = loadTemplate(path)) op.setResult(std::make_shared<Template>(*t));
        op.complete();
    });
    return ResourceRequest<Template>(op);
}

size_t Resources::unloadUnused() {
    auto& s = state();
    size_t n = 0;
    for (auto it = s.cache.begin(); it != s.cache.end();) {
        // A count of 1 means that the cache is the sole owner. An asset held by an entry erased
        // later in this pass survives until the next call.
        if (it->second.use_count() == 1) {
            it = s.cache.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

// Objects still held elsewhere live on, but the next load of their path makes a new one.
void Resources::clearCache() { state().cache.clear(); }

size_t Resources::cachedCount() { return state().cache.size(); }

}  // namespace Engine
