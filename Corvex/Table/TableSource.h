#pragma once
// Where tables read their text resources: the engine's resources by default (`<resources>/<path>.txt`);
// tools and tests install their own loader.
#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Resources/TextAsset.h"

namespace Corvex {

class TableSource {
public:
    using Loader = std::function<std::optional<std::string>(const std::string& path)>;

    // The text of the resource, or none when it is not there.
    static std::optional<std::string> loadText(const std::string& path);
    // Completes on a later frame with the text asset, or with none when the resource is not there.
    static Engine::ResourceRequest<Engine::TextAsset> loadTextAsync(const std::string& path);
    // An empty loader restores the built-in one.
    static void setLoader(Loader loader);
};

}  // namespace Corvex
