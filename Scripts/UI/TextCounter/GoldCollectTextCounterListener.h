#pragma once
// A gold counter that writes its counts as the base does and nothing when enabled.
#include "Scripts/UI/TextCounter/TextCounterListener.h"

class GoldCollectTextCounterListener : public TextCounterListener {};
