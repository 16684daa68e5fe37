#include "Corvex/Table/InvariantNumber.h"

#include <cstdint>

#include "Engine/Time/NumberText.h"

namespace Corvex {

// The table texts follow the engine's invariant number rules exactly.
std::optional<int> InvariantNumber::parseInt(std::string_view text) {
    std::optional<int32_t> value = Engine::NumberText::parseInt32(text);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<float> InvariantNumber::parseFloat(std::string_view text) { return Engine::NumberText::parseFloat(text); }

}  // namespace Corvex
