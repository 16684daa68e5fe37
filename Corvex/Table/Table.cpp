/*
 * Turns runtime type information into a short readable class name for log messages.
 */
#include "Corvex/Table/Table.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Corvex::detail {

std::string dynamicTypeName(const std::type_info& info) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? name.get() : info.name();
    // Messages name the class itself, without its namespaces.
    if (text.find('<') == std::string::npos) {
        // Template names are kept whole: cutting A::Table<B::Row> at its last "::" would leave
        // "Row>".
        size_t at = text.rfind("::");
        if (at != std::string::npos) text.erase(0, at + 2);
    }
    return text;
}

}  // namespace Corvex::detail
