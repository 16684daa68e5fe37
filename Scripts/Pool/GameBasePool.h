#pragma once
// Base of every pooled game object (fish, creatures, pooled effects, list cells): disposing it hands the
// object back to GamePoolManager. A subclass that resets its own state overrides Dispose(bool), resets,
// then calls this base.
#include "Corvex/Pattern/BasePool.h"

class GameBasePool : public Corvex::BasePool {
public:
    using BasePool::Dispose;

protected:
    void pushPool() override;
};
