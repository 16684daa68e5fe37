#pragma once
// Base64 with the standard alphabet and "=" padding.
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Codec/Bytes.h"

namespace Engine {

class Base64 {
public:
    static std::string encode(ByteView bytes);
    static std::string encode(std::string_view text) { return encode(asBytes(text)); }
    // Blanks (space, tab, CR, LF) anywhere are skipped. None when a character is outside the alphabet, the
    // length is not a multiple of four, or padding stands anywhere but at the end.
    static std::optional<Bytes> decode(std::string_view text);
};

}  // namespace Engine
