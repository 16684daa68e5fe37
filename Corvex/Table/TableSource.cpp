/*
 * Routes the direct and the async read through one shared loader slot, and falls back to the
 * engine's resources while that slot is empty.
 */
#include "Corvex/Table/TableSource.h"

#include <memory>

#include "Engine/Resources/Resources.h"

namespace Corvex {

namespace {
// The local static is built on first use, so a loader can be installed even while other globals
// are still being constructed.
TableSource::Loader& installed() {
    static TableSource::Loader loader;
    return loader;
}
}  // namespace

std::optional<std::string> TableSource::loadText(const std::string& path) {
    if (const auto& loader = installed()) return loader(path);
    return Engine::Resources::loadText(path);
}

Engine::ResourceRequest<Engine::TextAsset> TableSource::loadTextAsync(const std::string& path) {
    const auto& loader = installed();
    if (!loader) return Engine::Resources::loadAsync<Engine::TextAsset>(path);
    // An installed loader answers at once: the operation is already done when it is returned.
    Engine::AsyncOperation op;
    if (auto text = loader(path)) {
        size_t slash = path.find_last_of('/');
        // "ui/items" gives the name "items"; a path without a slash is the name itself.
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        op.setResult(std::make_shared<Engine::TextAsset>(Engine::TextAsset{name, path, std::move(*text)}));
    }
    // Reached with or without text, so whoever waits on a missing resource is still released.
    op.setProgress(1.0f);
    op.complete();
    return Engine::ResourceRequest<Engine::TextAsset>(op);
}

void TableSource::setLoader(Loader loader) { installed() = std::move(loader); }

}  // namespace Corvex
