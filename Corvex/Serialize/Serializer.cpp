#include "Corvex/Serialize/Serializer.h"

#include <fstream>
#include <stdexcept>

namespace Corvex {

void Serializer::writeText(const std::string& filename, const std::string& text) {
    std::ofstream out(filename, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("Serializer: cannot open " + filename);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) throw std::runtime_error("Serializer: cannot write " + filename);
}

}  // namespace Corvex
