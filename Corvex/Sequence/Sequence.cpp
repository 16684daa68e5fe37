#include "Corvex/Sequence/Sequence.h"

#include <iterator>
#include <utility>

#include "Corvex/Debug/Console.h"
#include "Corvex/Sequence/SequenceManager.h"

namespace Corvex {

Sequence::~Sequence() {
    // Steps may outlive the sequence in a caller's hands; their changeStep must not reach back here.
    for (auto& item : m_items) item->detach();
}

void Sequence::append(std::shared_ptr<SequenceItem> item, const SequenceItemInitData* initData) {
    Console::check(item != nullptr, "item is null");
    if (!item) return;
    item->initialize([this] { onChangeStep(); }, initData);
    m_items.push_back(std::move(item));
}

void Sequence::play() {
    if (m_items.empty()) {
        Console::warning("Failed play(), sequence has no step");
        return;
    }
    auto self = weak_from_this().lock();
    if (!self) {
        Console::error("Failed play(), sequence is not shared");
        return;
    }
    m_current = m_items.begin();
    m_hasCurrent = true;
    m_finished = false;
    SequenceManager::instance()->add(self);
    (*m_current)->begin();
}

void Sequence::stop(bool forced) {
    // A finished sequence has already told its handlers and asked for its removal.
    if (m_finished) return;
    m_finished = true;
    if (forced) onStop.invoke();
    if (auto self = weak_from_this().lock()) SequenceManager::instance()->addRemoveQueue(self);
}

void Sequence::update() {
    if (!m_hasCurrent || m_finished) return;
    // Held so that a step's update may drop the caller's last reference to it.
    auto item = *m_current;
    item->update();
    if (m_finished) return;
    onUpdate.invoke();
}

void Sequence::onChangeStep() {
    if (!m_hasCurrent || m_finished) return;
    auto item = *m_current;
    item->end();
    onStepComplete.invoke();
    auto next = std::next(m_current);
    if (next != m_items.end()) {
        m_current = next;
        (*m_current)->begin();
        return;
    }
    // The last step stays the current one.
    onComplete.invoke();
    stop(true);
}

}  // namespace Corvex
