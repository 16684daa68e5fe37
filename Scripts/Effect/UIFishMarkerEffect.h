#pragma once
// The marker riding on a field fish wanted by the map quest; its look is its template.
#include "Scripts/Pool/GameBasePool.h"

class UIFishMarkerEffect : public GameBasePool {
public:
    using GameBasePool::Dispose;
};
