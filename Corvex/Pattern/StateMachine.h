#pragma once
// Integer-keyed state objects. A change ends the current state, remembers its key as the old one (-1 for
// none) and begins the new state.
#include <map>
#include <memory>

#include "Corvex/Pattern/StateMachineCase.h"

namespace Corvex {

class StateMachine {
public:
    StateMachine() = default;
    virtual ~StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    void Dispose() { Dispose(true); }
    virtual void initialize(const StateArgs& args = {});
    virtual void update();

    void addCase(int type, std::shared_ptr<StateMachineCase> stateMachineCase);
    void setCase(int type, const StateArgs& args = {});

    template <class C>
    C* getCase(int type) const {
        auto it = m_cases.find(type);
        return it == m_cases.end() ? nullptr : dynamic_cast<C*>(it->second.get());
    }

    int curType() const { return m_curType; }
    int oldType() const { return m_oldType; }
    StateMachineCase* curCase() const { return m_curCase.get(); }
    const std::map<int, std::shared_ptr<StateMachineCase>>& cases() const { return m_cases; }

protected:
    virtual void Dispose(bool disposing);

private:
    std::map<int, std::shared_ptr<StateMachineCase>> m_cases;
    std::shared_ptr<StateMachineCase> m_curCase;
    int m_curType = -1;
    int m_oldType = -1;
    unsigned m_changeCount = 0;  // tells a begin that switched the state on from one that did not
};

}  // namespace Corvex
