#pragma once
// How a tween reads and writes its value. A tween captures its start when it first starts (after its delay)
// and then writes start + change * eased progress.
#include <functional>
#include <utility>

namespace Engine {

class TweenValue {
public:
    virtual ~TweenValue() = default;
    // Reads the start value; with `relative` the end becomes start + end.
    virtual void capture(bool relative) = 0;
    // Writes the value for an eased progress; `loopStep` is the number of whole changes added by
    // incremental loops so far.
    virtual void apply(float eased, int loopStep) = 0;
};

// Any value type with +, - and * float (floats, vectors, colours).
template <class T>
class TweenValueOf final : public TweenValue {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    TweenValueOf(Getter getter, Setter setter, T end) : m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(end) {}

    // A fixed start instead of the value read at start.
    void setFrom(const T& from) {
        m_from = from;
        m_hasFrom = true;
    }

    void capture(bool relative) override {
        m_start = m_hasFrom ? m_from : (m_getter ? m_getter() : T{});
        T end = relative ? m_start + m_end : m_end;
        m_change = end - m_start;
    }

    void apply(float eased, int loopStep) override {
        if (!m_setter) return;
        T v = m_start + m_change * (eased + static_cast<float>(loopStep));
        m_setter(v);
    }

private:
    Getter m_getter;
    Setter m_setter;
    T m_end;
    T m_start{};
    T m_change{};
    T m_from{};
    bool m_hasFrom = false;
};

}  // namespace Engine
