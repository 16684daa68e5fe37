#include "Corvex/Util/UUID.h"

#include <climits>

namespace Corvex {

int UUID::make() {
    // Wrapping past the largest id would be signed overflow; start over at 1 instead.
    m_uuid = m_uuid == INT_MAX ? 1 : m_uuid + 1;
    return m_uuid;
}

}  // namespace Corvex
