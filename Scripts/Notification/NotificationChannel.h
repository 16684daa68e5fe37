/*
 * Plain value describing one channel, which NotificationManager::initialize copies field by field
 * into the engine's channel record.
 */
#pragma once
// A notification channel to register at start-up.
#include <cstdint>
#include <string>
#include <vector>

class NotificationChannel {
public:
    // Passed on by cast as the channel's importance, on Android's scale (0 none, 2 low, 3 default,
    // 4 high), so these must not be renumbered.
    enum class NotificationStyle : int { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    // Also passed on by cast, as the lock-screen visibility, with Android's own values.
    enum class PrivacyMode : int { Secret = -1, Private = 0, Public = 1 };

    // Leaves the rest to the field initialisers below: badge and vibration on, lights off, Popup
    // style.
    NotificationChannel(std::string id, std::string name, std::string description)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}
    // The pattern is narrowed from 64-bit values to int, so each duration must fit in an int.
    NotificationChannel(std::string id, std::string name, std::string description, NotificationStyle style,
                        bool showsBadge, bool showLights, bool vibrates, bool highPriority, PrivacyMode privacy,
                        const std::vector<int64_t>& vibrationPattern)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)), ShowsBadge(showsBadge),
          ShowLights(showLights), Vibrates(vibrates), HighPriority(highPriority), Style(style), Privacy(privacy),
          VibrationPattern(vibrationPattern.begin(), vibrationPattern.end()) {}

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int> VibrationPattern;  // milliseconds; empty for none
};
