#pragma once
// An ordered chain of steps run one after another over many frames. play() registers the sequence with the
// SequenceManager, which updates it every frame until it has finished and is removed. A sequence is made with
// std::make_shared: the manager keeps it alive while it plays.
#include <cstddef>
#include <list>
#include <memory>

#include "Engine/Core/Signal.h"
#include "Corvex/Sequence/SequenceItem.h"

namespace Corvex {

class Sequence : public std::enable_shared_from_this<Sequence> {
public:
    Sequence() = default;
    ~Sequence();
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    // Steps may be appended while the sequence plays; they run when reached. A null step is refused.
    void append(std::shared_ptr<SequenceItem> item, const SequenceItemInitData* initData = nullptr);
    // Starts from the first step (again, after a removal).
    void play();
    void stop() { stop(true); }
    // Raises onStop when forced, then hands the sequence to the manager for removal. Once per run.
    void stop(bool forced);
    // The running step's update, then onUpdate; nothing once the sequence has finished.
    void update();

    SequenceItem* current() const { return m_hasCurrent ? m_current->get() : nullptr; }
    size_t itemCount() const { return m_items.size(); }
    // Completed or stopped, and not played again since.
    bool isFinished() const { return m_finished; }

    Engine::Signal<> onUpdate;
    Engine::Signal<> onStepComplete;
    Engine::Signal<> onComplete;
    Engine::Signal<> onStop;

private:
    void onChangeStep();

    std::list<std::shared_ptr<SequenceItem>> m_items;
    std::list<std::shared_ptr<SequenceItem>>::iterator m_current;
    bool m_hasCurrent = false;
    bool m_finished = false;
};

}  // namespace Corvex
