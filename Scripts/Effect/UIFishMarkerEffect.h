#pragma once
// The marker riding on a field fish wanted by the map quest; its look is its template.
#include "Scripts/Effect/EffectPools.h"

class UIFishMarkerEffect : public PooledEffect {
public:
    using PooledEffect::Dispose;
};
