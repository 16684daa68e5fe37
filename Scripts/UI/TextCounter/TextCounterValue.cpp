/*
 * Converts a double count to an integer without the undefined behaviour of casting a value out of
 * range.
 */
#include "Scripts/UI/TextCounter/TextCounterValue.h"

#include <cmath>
#include <limits>

namespace {
template <class I>
I truncated(double count) {
    // NaN fails both range comparisons below, so it has to be caught before the cast.
    if (std::isnan(count)) return 0;
    const double t = std::trunc(count);
    // 2^63 and 2^31 are exact doubles; anything at or past the top saturates.
    if (t >= static_cast<double>(std::numeric_limits<I>::max()) + 1.0) return std::numeric_limits<I>::max();
    if (t <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    // In range by now: -3.7 becomes -3.
    return static_cast<I>(t);
}
}  // namespace

int64_t TextCounterValue::toInt64(double count) { return truncated<int64_t>(count); }
int32_t TextCounterValue::toInt32(double count) { return truncated<int32_t>(count); }
