#pragma once
// Where tables read their text resources. By default the built-in resource folder
// (`<resources>/<path>.txt`); tools and tests install their own loader.
#include <functional>
#include <optional>
#include <string>

namespace Corvex {

class TableSource {
public:
    using Loader = std::function<std::optional<std::string>(const std::string& path)>;

    // The text of the resource, or none when it is not there.
    static std::optional<std::string> loadText(const std::string& path);
    // An empty loader restores the built-in one.
    static void setLoader(Loader loader);
    // The file the built-in loader reads for a resource path.
    static std::string resourceFile(const std::string& path);
};

}  // namespace Corvex
