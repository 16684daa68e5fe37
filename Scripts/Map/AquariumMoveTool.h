#pragma once
// The pooled marker a decoration fish carries in the aquarium's decoration mode.
#include "Scripts/Pool/GameBasePool.h"

class AquariumMoveTool : public GameBasePool {
public:
    using GameBasePool::Dispose;
};
