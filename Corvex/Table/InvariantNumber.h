#pragma once
// Number texts read as the table data writes them: blanks around, an optional sign, no group separators.
#include <optional>
#include <string_view>

namespace Corvex {

class InvariantNumber {
public:
    // Digits only after the sign; none on anything else or outside the int range.
    static std::optional<int> parseInt(std::string_view text);
    // Digits with an optional decimal point and exponent; none for anything else (a doubled sign, infinities
    // and NaN included). Values too small for a float read as 0.
    static std::optional<float> parseFloat(std::string_view text);
};

}  // namespace Corvex
