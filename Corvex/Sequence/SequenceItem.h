#pragma once
// One step of a sequence. A step decides by itself when it is finished and calls changeStep; its sequence then
// ends it and begins the next.
#include <functional>

namespace Corvex {

// Base of the per-step creation data; a step that needs data derives its own.
class SequenceItemInitData {
public:
    virtual ~SequenceItemInitData() = default;
};

class SequenceItem {
public:
    using ChangeStep = std::function<void()>;

    virtual ~SequenceItem() = default;

    // The base keeps the callback and ignores the data.
    virtual void initialize(ChangeStep onChangeStepManaged, const SequenceItemInitData* initData);
    virtual void begin() {}
    virtual void update() {}
    virtual void end() {}

    // Reports the step finished; a step that was never appended does nothing.
    void changeStep();

private:
    friend class Sequence;
    void detach() { m_onChangeStepManaged = nullptr; }

    ChangeStep m_onChangeStepManaged;
};

}  // namespace Corvex
