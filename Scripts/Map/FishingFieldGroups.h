#pragma once
// Markers on the children of a fishing-field template that group its fish and chests for the map's
// author. The game never reads them at run time; each fish carries its own summon id.
#include "Engine/Core/Component.h"

class FishingFieldNormalGroup : public Engine::Component {};

class FishingFieldChestGroup : public Engine::Component {};

class FishingFieldSummonGroup : public Engine::Component {
public:
    int summonTableId() const { return m_summonTableId; }
    int m_summonTableId = 0;
};
