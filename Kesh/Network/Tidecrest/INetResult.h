#pragma once
// One match event. Each event class answers its own fixed kind.
#include "Kesh/Network/Tidecrest/NetResultType.h"

namespace Kesh::Network::Tidecrest {

class INetResult {
public:
    virtual ~INetResult() = default;
    virtual NetResultType resultType() const = 0;
};

}  // namespace Kesh::Network::Tidecrest
