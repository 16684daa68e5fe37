#include "Corvex/Network/RealProtocolParser.h"

namespace Corvex {

std::shared_ptr<S2C> RealProtocolParser::fromJson(int protocol, std::string_view json) const {
    auto it = m_parsers.find(protocol);
    if (it == m_parsers.end()) return nullptr;
    return it->second->fromJson(json);
}

}  // namespace Corvex
