/*
 * Passes each call unchanged from the virtual back end through the static wrapper to the engine's
 * vibrator; no state is kept and no argument is checked here, so range and on/off checks belong to
 * the caller.
 */
#include "Corvex/Vibration/Vibration.h"

#include "Engine/Services/Vibrator.h"

namespace Corvex {

void VibrationAndroid::vibrate(long long duration) { VibrationAndroidObject::vibrate(duration); }
void VibrationAndroid::vibrate(const std::vector<long long>& pattern, int repeat) {
    VibrationAndroidObject::vibrate(pattern, repeat);
}
void VibrationAndroid::cancel() { VibrationAndroidObject::cancel(); }

void VibrationAndroidObject::vibrate(long long duration) { Engine::Vibrator::vibrate(duration); }
void VibrationAndroidObject::vibrate(const std::vector<long long>& pattern, int repeat) {
    Engine::Vibrator::vibrate(pattern, repeat);
}
void VibrationAndroidObject::cancel() { Engine::Vibrator::cancel(); }

}  // namespace Corvex
