/*
 * Forwards each call to the matching engine clock and keeps no state.
 */
#include "Scripts/Table/TableClock.h"

#include "Engine/Time/DeviceClock.h"
#include "Engine/Time/TrustedClock.h"

Engine::DateTime TableClock::localNow() { return Engine::DeviceClock::now(); }

Engine::DateTime TableClock::secureNow() { return Engine::TrustedClock::now(); }
