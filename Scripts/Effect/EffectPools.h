#pragma once
// The pools the fishing effects come from and go back to, by pool name (the template's file name). The
// game installs its pool manager here; tests install their own pools.
#include <functional>
#include <string_view>

#include "Corvex/Pattern/BasePool.h"

namespace Engine {
class Object;
}

class EffectPools {
public:
    using Pop = std::function<Engine::Object*(std::string_view poolName)>;
    using Push = std::function<void(Corvex::BasePool* instance)>;

    // An instance taken out of the named pool, active; null when there is no such pool or it is dry.
    static Engine::Object* pop(std::string_view poolName);
    // Back to the pool named by the instance; an instance without a pool is left as it is.
    static void push(Corvex::BasePool* instance);

    static void install(Pop pop, Push push);
    static void reset();
};

// Base of the pooled effects: disposing hands the instance back through EffectPools.
class PooledEffect : public Corvex::BasePool {
protected:
    void pushPool() override { EffectPools::push(this); }
};
