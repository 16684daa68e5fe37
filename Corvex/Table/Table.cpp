#include "Corvex/Table/Table.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Corvex::detail {

std::string dynamicTypeName(const std::type_info& info) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? name.get() : info.name();
    // Messages name the class as the game knows it, without the framework's namespace.
    if (text.rfind("Corvex::", 0) == 0) text.erase(0, 8);
    return text;
}

}  // namespace Corvex::detail
