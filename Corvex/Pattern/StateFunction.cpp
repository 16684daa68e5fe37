/*
 * Keeps callbacks per integer state and runs those of the current one; setCase ends the old state
 * before it begins the new.
 */
#include "Corvex/Pattern/StateFunction.h"

#include "Corvex/Debug/Console.h"

namespace Corvex {

void StateFunction::initialize() { m_curType = -1; }

void StateFunction::update() {
    // The first parentheses fetch the stored callback and the second run it; calling an empty
    // std::function would throw, hence the test.
    if (m_curCase && m_curCase->update()) m_curCase->update()();
}

void StateFunction::addCase(int type, StateFunctionCase stateFunctionCase) {
    if (m_cases.count(type)) {
        Console::error("Failed addCase(), {0} type is already exist", type);
        return;
    }
    m_cases.emplace(type, std::move(stateFunctionCase));
}

void StateFunction::setCase(int type, const StateArgs& args) {
    Console::check(type >= 0);
    // Cases live in map nodes that are never removed, so these pointers stay valid through the callbacks.
    if (m_curCase) {
        if (m_curCase->end()) m_curCase->end()();
        // Cleared before the lookup, so an unregistered type 7 leaves curType() at 7 with
        // hasCurrent() false.
        m_curCase = nullptr;
    }
    m_curType = type;
    auto it = m_cases.find(type);
    if (it == m_cases.end()) {
        Console::error("Failed setCase(), {0} type is not found", type);
        return;
    }
    m_curCase = &it->second;
    if (m_curCase->begin()) m_curCase->begin()(args);
}

}  // namespace Corvex
