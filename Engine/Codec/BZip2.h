#pragma once
// bzip2 streams (libbz2).
#include <optional>
#include <string>

#include "Engine/Codec/Bytes.h"

namespace Engine {

class BZip2 {
public:
    // One bzip2 stream; the block-size level 1..9 picks blocks of 100,000 to 900,000 bytes.
    static Bytes compress(ByteView data, int blockSizeLevel = 9);
    // The bytes of one stream or of several streams one after another. None for damaged or truncated
    // data, or when the output would pass maxOutput bytes.
    static std::optional<Bytes> decompress(ByteView data, std::string* error = nullptr,
                                           size_t maxOutput = size_t(1) << 30);
};

}  // namespace Engine
