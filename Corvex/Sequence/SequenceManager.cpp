#include "Corvex/Sequence/SequenceManager.h"

#include <algorithm>
#include <utility>

namespace Corvex {

void SequenceManager::add(std::shared_ptr<Sequence> sequence) {
    if (sequence) m_sequences.push_back(std::move(sequence));
}

void SequenceManager::addRemoveQueue(std::shared_ptr<Sequence> sequence) {
    if (sequence) m_removeQueue.push_back(std::move(sequence));
}

void SequenceManager::remove(const std::shared_ptr<Sequence>& sequence) {
    auto it = std::find(m_sequences.begin(), m_sequences.end(), sequence);
    if (it != m_sequences.end()) m_sequences.erase(it);
}

bool SequenceManager::contains(const std::shared_ptr<Sequence>& sequence) const {
    return std::find(m_sequences.begin(), m_sequences.end(), sequence) != m_sequences.end();
}

void SequenceManager::update() {
    // The pass walks the list as it was when it began: sequences played from inside it start next frame, and a
    // removal from inside it cannot skip a neighbour.
    m_pass.assign(m_sequences.begin(), m_sequences.end());
    for (auto& sequence : m_pass) sequence->update();
    m_pass.clear();

    if (m_removeQueue.empty()) return;
    auto sequence = std::move(m_removeQueue.front());
    m_removeQueue.pop_front();
    remove(sequence);
    // A finished sequence that was played twice still has an entry; it leaves in a later frame.
    if (sequence->isFinished() && contains(sequence)) m_removeQueue.push_back(std::move(sequence));
}

}  // namespace Corvex
