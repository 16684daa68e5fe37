#pragma once
// Updates every playing sequence once per frame and removes finished ones, at most one per frame.
#include <deque>
#include <memory>
#include <vector>

#include "Corvex/Pattern/MonoSingleton.h"
#include "Corvex/Sequence/Sequence.h"

namespace Corvex {

class SequenceManager : public MonoSingleton<SequenceManager> {
public:
    // No check for a copy already listed: a sequence played twice is updated twice.
    void add(std::shared_ptr<Sequence> sequence);
    void addRemoveQueue(std::shared_ptr<Sequence> sequence);
    // Its first occurrence; nothing when absent.
    void remove(const std::shared_ptr<Sequence>& sequence);

    size_t sequenceCount() const { return m_sequences.size(); }
    size_t removeQueueCount() const { return m_removeQueue.size(); }
    bool contains(const std::shared_ptr<Sequence>& sequence) const;

    void update() override;

private:
    std::vector<std::shared_ptr<Sequence>> m_sequences;
    std::deque<std::shared_ptr<Sequence>> m_removeQueue;
    std::vector<std::shared_ptr<Sequence>> m_pass;  // the list as the pass began; kept to reuse its storage
};

}  // namespace Corvex
