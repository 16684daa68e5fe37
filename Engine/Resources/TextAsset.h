#pragma once
// A text or binary file from the resource folder, as read (no conversion).
#include <string>

namespace Engine {

struct TextAsset {
    std::string name;  // last element of the path, without extension
    std::string path;  // the path it was loaded by
    std::string text;  // the bytes of the file
};

}  // namespace Engine
