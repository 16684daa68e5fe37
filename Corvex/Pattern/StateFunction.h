#pragma once
// The light state machine: each integer state is up to three callbacks (begin with arguments, update, end).
#include <functional>
#include <map>

#include "Corvex/Pattern/StateArgs.h"

namespace Corvex {

class StateFunctionCase {
public:
    using ArgAction = std::function<void(const StateArgs&)>;
    using Action = std::function<void()>;

    StateFunctionCase(ArgAction begin = {}, Action update = {}, Action end = {})
        : m_begin(std::move(begin)), m_update(std::move(update)), m_end(std::move(end)) {}

    const ArgAction& begin() const { return m_begin; }
    const Action& update() const { return m_update; }
    const Action& end() const { return m_end; }

private:
    ArgAction m_begin;
    Action m_update;
    Action m_end;
};

class StateFunction {
public:
    virtual ~StateFunction() = default;

    int curType() const { return m_curType; }
    bool hasCurrent() const { return m_curCase != nullptr; }

    // Forgets the current key only; the current state keeps receiving update.
    virtual void initialize();
    virtual void update();

    void addCase(int type, StateFunctionCase stateFunctionCase);
    void setCase(int type, const StateArgs& args = {});

private:
    std::map<int, StateFunctionCase> m_cases;
    const StateFunctionCase* m_curCase = nullptr;
    int m_curType = -1;
};

}  // namespace Corvex
