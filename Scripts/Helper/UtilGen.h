#pragma once
// The numeric guest name: two random numbers of 0..999999 and the device's UTC seconds since 1970, summed
// with unsigned 32-bit wrap-around, as decimal text.
#include <string>

class UtilGen {
public:
    static std::string Name();
};
