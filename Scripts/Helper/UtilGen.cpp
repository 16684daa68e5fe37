/*
 * Makes a numeric name by adding two random draws to the current device time in whole seconds.
 */
#include "Scripts/Helper/UtilGen.h"

#include <cstdint>

#include "Corvex/Helper/SystemRandom.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/DeviceClock.h"
#include "Engine/Time/TimeSpan.h"

std::string UtilGen::Name() {
    const auto a = static_cast<uint32_t>(Corvex::SystemRandom::range(0, 1000000));
    const int64_t seconds =
        (Engine::DeviceClock::utcNow().ticks() - Engine::DateTime::kUnixEpochTicks) / Engine::TimeSpan::kTicksPerSecond;
    // The low 32 bits; the sum wraps instead of overflowing a signed value.
    const auto s = static_cast<uint32_t>(static_cast<uint64_t>(seconds));
    const auto b = static_cast<uint32_t>(Corvex::SystemRandom::range(0, 1000000));
    // The three parts are added, not joined as text: 5, 1700000000 and 7 give "1700000012".
    return std::to_string(a + s + b);
}
