#include "Corvex/Sequence/SequenceItem.h"

#include <utility>

namespace Corvex {

void SequenceItem::initialize(ChangeStep onChangeStepManaged, const SequenceItemInitData*) {
    m_onChangeStepManaged = std::move(onChangeStepManaged);
}

void SequenceItem::changeStep() {
    // A copy: the handler may begin the next step, which may finish at once and come back here.
    if (auto callback = m_onChangeStepManaged) callback();
}

}  // namespace Corvex
