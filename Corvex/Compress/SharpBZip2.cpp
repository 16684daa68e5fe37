#include "Corvex/Compress/SharpBZip2.h"

#include <stdexcept>
#include <string>

#include "Engine/Codec/BZip2.h"
#include "Engine/Codec/Base64.h"

namespace Corvex {

Engine::Bytes SharpBZip2::Compress(Engine::ByteView data) const { return Engine::BZip2::compress(data, kBlockSizeLevel); }

Engine::Bytes SharpBZip2::Decompress(Engine::ByteView data) const {
    std::string error;
    auto out = Engine::BZip2::decompress(data, &error);
    if (!out) throw std::runtime_error("bzip2: " + error);
    return std::move(*out);
}

std::string SharpBZip2::Decompress(std::string_view data) const {
    auto bytes = Engine::Base64::decode(data);
    if (!bytes) throw std::runtime_error("bzip2: the text is not Base64");
    return Engine::asText(Decompress(Engine::ByteView(*bytes)));
}

}  // namespace Corvex
