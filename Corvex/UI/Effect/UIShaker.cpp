/*
 * Names itself as the shake's host; each run restarts the shake.
 */
#include "Corvex/UI/Effect/UIShaker.h"

namespace Corvex {

void UIShaker::awake() { m_data.host = this; }

void UIShaker::run() {
    m_shaker.stop();
    m_shaker.run(m_data);
}

}  // namespace Corvex
