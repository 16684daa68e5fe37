#pragma once
// bzip2 of byte arrays at block-size level 3. Damaged or truncated data throws std::runtime_error.
#include <string_view>

#include "Engine/Codec/Bytes.h"

namespace Corvex {

class SharpBZip2 {
public:
    static constexpr int kBlockSizeLevel = 3;

    Engine::Bytes Compress(Engine::ByteView data) const;
    Engine::Bytes Decompress(Engine::ByteView data) const;
    // Base64 text of a stream to the UTF-8 text it holds.
    std::string Decompress(std::string_view data) const;
};

}  // namespace Corvex
