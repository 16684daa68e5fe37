/*
 * Each reading starts from the installed source's UTC ticks, and local time and local midnight are
 * derived from it.
 */
#include "Engine/Time/DeviceClock.h"

#include "Engine/Time/ClockSource.h"

namespace Engine {

DateTime DeviceClock::utcNow() { return DateTime(Clocks::source()->utcTicks(), DateTimeKind::Utc); }

DateTime DeviceClock::now() { return utcNow().toLocalTime(); }

DateTime DeviceClock::today() { return now().date(); }

}  // namespace Engine
