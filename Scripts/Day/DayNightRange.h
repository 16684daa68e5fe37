#pragma once
// The morning/night switch the harbour, lamp and shooting-star scenery share: night strictly inside
// (start, end) of the day evaluate, so a start above the end never gives night.
enum class eDayNightState : int { None = 0, Morning = 1, Night = 2 };

inline eDayNightState wantedDayNightState(float evaluate, float start, float end) {
    return start < evaluate && evaluate < end ? eDayNightState::Night : eDayNightState::Morning;
}
