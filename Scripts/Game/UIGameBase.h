#pragma once
// The UI root base lives with the screens now; the fishing controllers still include it by this name.
#include "Scripts/UI/UIGameBase.h"
