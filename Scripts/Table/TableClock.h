#pragma once
// The clocks the table rows read: the device's local now (coupon and update-reward dates) and the game's
// tamper-resistant now (event end times).
#include "Engine/Time/DateTime.h"

class TableClock {
public:
    static Engine::DateTime localNow();
    static Engine::DateTime secureNow();
};
