#pragma once
// Counts truncated toward zero into integers, saturating at the type's ends (NaN reads 0).
#include <cstdint>

class TextCounterValue {
public:
    static int64_t toInt64(double count);
    static int32_t toInt32(double count);
};
