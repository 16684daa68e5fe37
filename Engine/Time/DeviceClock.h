#pragma once
// The phone's own clock: what the player sees and may change. Reads the installed clock source.
#include "Engine/Time/DateTime.h"

namespace Engine {

class DeviceClock {
public:
    static DateTime now();  // local time
    static DateTime utcNow();
    static DateTime today();  // local midnight
};

}  // namespace Engine
