#pragma once
// Numbers as texts in the invariant culture.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class NumberText {
public:
    // Blanks before and after and a leading sign are allowed, nothing else: no group separators, no
    // fraction. None on any other text or when the value does not fit.
    static std::optional<int32_t> parseInt32(std::string_view text);
    static std::optional<int64_t> parseInt64(std::string_view text);
    // As above plus a decimal point and an exponent ("2.5", "-.5", "5.", "1e3"). Values too small for the
    // type read as 0; too large ones, NaN and infinities give none.
    static std::optional<float> parseFloat(std::string_view text);
    static std::optional<double> parseDouble(std::string_view text);
};

}  // namespace Engine
