#pragma once
// A request handler of the virtual server: reads and changes its databases and answers with a response.
#include <memory>
#include <string_view>

#include "Corvex/Network/Packet.h"
#include "Engine/Codec/Json.h"

namespace Corvex {

class Protocol {
public:
    virtual ~Protocol() = default;
    // Every concrete handler answers; the base has nothing to say.
    virtual std::shared_ptr<S2C> process(std::shared_ptr<C2S> c2s) {
        (void)c2s;
        return nullptr;
    }

    // The request read from JSON, or nullptr when the text is not one.
    template <class T>
    std::shared_ptr<T> fromJson(std::string_view text) const {
        auto record = std::make_shared<T>();
        if (!Engine::Json::readLenient(text, *record)) return nullptr;
        return record;
    }
};

}  // namespace Corvex
