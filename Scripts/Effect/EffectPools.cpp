/*
 * Keeps the pop and push callbacks in function-local statics, which are built on first use, so
 * install works even during static initialisation. Until install is called, or after reset, pop
 * warns and returns null while push does nothing.
 */
#include "Scripts/Effect/EffectPools.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/Pattern/BasePool.h"

namespace {
EffectPools::Pop& popFn() {
    static EffectPools::Pop f;
    return f;
}
EffectPools::Push& pushFn() {
    static EffectPools::Push f;
    return f;
}
}  // namespace

Engine::Object* EffectPools::pop(std::string_view poolName) {
    if (!popFn()) {
        Corvex::Console::warning("failed pop, no pools for {0}", std::string(poolName));
        return nullptr;
    }
    return popFn()(poolName);
}

void EffectPools::push(Corvex::BasePool* instance) {
    if (instance && pushFn()) pushFn()(instance);
}

void EffectPools::install(Pop pop, Push push) {
    popFn() = std::move(pop);
    pushFn() = std::move(push);
}

void EffectPools::reset() {
    popFn() = nullptr;
    pushFn() = nullptr;
}
