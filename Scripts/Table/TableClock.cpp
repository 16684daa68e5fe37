#include "Scripts/Table/TableClock.h"

#include "Engine/Time/ClockSource.h"

Engine::DateTime TableClock::localNow() {
    auto source = Engine::Clocks::source();
    int64_t utc = source->utcTicks();
    return Engine::DateTime(utc + source->utcOffsetTicks(utc), Engine::DateTimeKind::Local);
}

// The engine's clock source is where the tamper-resistant clock reads; until it is installed, local now.
Engine::DateTime TableClock::secureNow() { return localNow(); }
