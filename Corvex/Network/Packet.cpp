#include "Corvex/Network/Packet.h"

namespace Corvex {

std::string Packet::toJson() const { return Engine::Json::write(*this); }

std::shared_ptr<S2C> S2C::createError(int32_t error) {
    auto s2c = std::make_shared<S2C>();
    s2c->error = error;
    return s2c;
}

}  // namespace Corvex
