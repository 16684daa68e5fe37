#pragma once
// Thrown by the few framework calls whose misuse must reach the caller (an id released twice, a key
// registered twice).
#include <stdexcept>

namespace Corvex {

class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Corvex
