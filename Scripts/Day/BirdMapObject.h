#pragma once
// A bird of the scenery: its animation is all it does.
#include "Engine/Core/Component.h"

class BirdMapObject : public Engine::Component {};
