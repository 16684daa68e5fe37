#include "Corvex/Table/TableSource.h"

#include <fstream>
#include <sstream>

#include "Engine/Core/Paths.h"

namespace Corvex {

namespace {
TableSource::Loader& installed() {
    static TableSource::Loader loader;
    return loader;
}
}  // namespace

std::string TableSource::resourceFile(const std::string& path) {
    return Engine::Paths::combine(Engine::Paths::resourceDir(), path + ".txt");
}

std::optional<std::string> TableSource::loadText(const std::string& path) {
    if (const auto& loader = installed()) return loader(path);
    std::ifstream in(resourceFile(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

void TableSource::setLoader(Loader loader) { installed() = std::move(loader); }

}  // namespace Corvex
