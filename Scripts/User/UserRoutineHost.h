#pragma once
// The scene object the player modules run their lifelong per-frame routines on; it survives scene loads.
#include "Corvex/Pattern/MonoSingleton.h"

class UserRoutineHost : public Corvex::MonoSingleton<UserRoutineHost> {};
