#pragma once
// The arguments of a state change: any values, read by position.
#include <any>
#include <vector>

namespace Corvex {

using StateArgs = std::vector<std::any>;

// The argument at `index` as a T, or nullptr when there is none or it holds another type.
template <class T>
const T* stateArg(const StateArgs& args, size_t index) {
    if (index >= args.size()) return nullptr;
    return std::any_cast<T>(&args[index]);
}

}  // namespace Corvex
