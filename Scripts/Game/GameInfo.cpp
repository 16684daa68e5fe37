/*
 * Supplies the game's name as a static literal; callers must not free it.
 */
#include "Scripts/Game/GameInfo.h"

const char* gameName() { return "Tidecrest"; }
