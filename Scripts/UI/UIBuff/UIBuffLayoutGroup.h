#pragma once
// The place of the buff indicators on the HUD; it has no behaviour of its own.
#include "Engine/Core/Component.h"

class UIBuffLayoutGroup : public Engine::Component {};
