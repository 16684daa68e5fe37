#pragma once
// UTF-8 checks for texts that come from outside (decrypted records, files).
#include <string>
#include <string_view>

namespace Engine {

class Utf8 {
public:
    static bool isValid(std::string_view text);
    // The text with every ill-formed sequence replaced by U+FFFD.
    static std::string sanitize(std::string_view text);
};

}  // namespace Engine
