/*
 * Sends two of the triggers to the engine's vibrator with one shared length, while the others go
 * through a helper that reads the player's switch and returns.
 */
#include "Scripts/Vibration/VibrationManager.h"

#include "Engine/Services/Vibrator.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"

namespace {

bool switchedOn() { return User::instance().userInfo().isActiveVibration(); }

// The feedback triggers read the switch and stop there.
void feedback() { (void)switchedOn(); }

}  // namespace

// Asks neither the switch nor hasVibrator before calling the engine.
void VibrationManager::triggerDefault() { Engine::Vibrator::vibrate(kPlainMilliseconds); }

void VibrationManager::triggerVibrate() {
    // The switch is tested first, so while it is off the device is not queried at all.
    if (switchedOn() && Engine::Vibrator::hasVibrator()) Engine::Vibrator::vibrate(kPlainMilliseconds);
}

void VibrationManager::triggerSelection() { feedback(); }
void VibrationManager::triggerSuccess() { feedback(); }
void VibrationManager::triggerWarning() { feedback(); }
void VibrationManager::triggerFailure() { feedback(); }
void VibrationManager::triggerLightImpact() { feedback(); }
void VibrationManager::triggerMediumImpact() { feedback(); }
void VibrationManager::triggerHeavyImpact() { feedback(); }
