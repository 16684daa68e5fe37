#include "Corvex/Debug/FormatArg.h"

#include <vector>

namespace Corvex {

std::string formatComposite(std::string_view fmt, std::span<const FormatArg> args) {
    std::vector<Engine::FormatArg> values;
    values.reserve(args.size());
    for (const auto& a : args) values.push_back(a.value());
    return Engine::TextFormat::format(fmt, std::span<const Engine::FormatArg>(values.data(), values.size()));
}

}  // namespace Corvex
