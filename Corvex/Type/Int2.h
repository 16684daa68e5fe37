#pragma once
// A pair of ints used by settings assets.
#include <cstdint>

namespace Corvex {

struct Int2 {
    int x = 0;
    int y = 0;

    constexpr Int2() = default;
    constexpr Int2(int x_, int y_) : x(x_), y(y_) {}

    // Wrapping arithmetic, done unsigned so it never overflows a signed int.
    constexpr int multi() const { return static_cast<int>(static_cast<uint32_t>(x) * static_cast<uint32_t>(y)); }
    constexpr int sum() const { return static_cast<int>(static_cast<uint32_t>(x) + static_cast<uint32_t>(y)); }
    constexpr int sub() const { return static_cast<int>(static_cast<uint32_t>(x) - static_cast<uint32_t>(y)); }
};

}  // namespace Corvex
