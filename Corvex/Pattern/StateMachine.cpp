#include "Corvex/Pattern/StateMachine.h"

#include "Corvex/Debug/Console.h"

namespace Corvex {

void StateMachineCase::begin(const StateArgs&) {}
void StateMachineCase::end() {}
void StateMachineCase::update() {}
void StateMachineCase::Dispose(bool) {}

void StateMachineCase::setCase(int type, const StateArgs& args) { m_stateMachine->setCase(type, args); }

void StateMachine::initialize(const StateArgs&) { m_curType = -1; }

void StateMachine::update() {
    if (!m_curCase) return;
    auto current = m_curCase;  // kept alive while its code runs, even if the machine is disposed meanwhile
    current->update();
    // The handler of whichever state is current now: update may have changed it.
    auto after = m_curCase;
    if (after && after->onUpdate) after->onUpdate();
}

void StateMachine::addCase(int type, std::shared_ptr<StateMachineCase> stateMachineCase) {
    if (m_cases.count(type)) {
        Console::error("Failed addCase(), {0} type is already exist", type);
        return;
    }
    m_cases.emplace(type, std::move(stateMachineCase));
}

void StateMachine::setCase(int type, const StateArgs& args) {
    Console::check(type >= 0);
    unsigned change = ++m_changeCount;
    if (m_curCase) {
        auto old = m_curCase;
        old->end();
        if (old->onEnd) old->onEnd();
        m_curCase.reset();
    }
    m_oldType = m_curType;
    m_curType = type;
    auto it = m_cases.find(type);
    if (it == m_cases.end() || !it->second) {
        Console::error("Failed setCase(), {0} type is not found", type);
        return;
    }
    auto next = it->second;
    m_curCase = next;
    next->begin(args);
    // A begin that moved the machine on has already begun the next state with that change's own arguments;
    // running the next state's handler again here would begin it twice, the second time with our arguments.
    if (change != m_changeCount) return;
    if (m_curCase && m_curCase->onBegin) m_curCase->onBegin(args);
}

void StateMachine::Dispose(bool disposing) {
    if (!disposing) return;
    auto cases = std::move(m_cases);
    m_cases.clear();
    for (auto& [type, c] : cases)
        if (c) c->Dispose();
    m_curType = -1;
    m_oldType = -1;
    m_curCase.reset();
}

}  // namespace Corvex
