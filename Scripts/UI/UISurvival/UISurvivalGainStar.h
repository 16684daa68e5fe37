#pragma once
// A star in flight to the survival button (pooled).
#include "Scripts/Pool/GameBasePool.h"

class UISurvivalGainStar : public GameBasePool {
public:
    using GameBasePool::Dispose;
};
