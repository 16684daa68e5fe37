/*
 * Carries the payloads of survival events, one class per payload shape, on top of the key and
 * sender handled by the base. The member initializers are the cleared state that the Dispose
 * overrides restore, so change both together.
 */
#pragma once
// Events of the survival event.
// Fill with Config and raise: EventManagerEx::Invoke(EventManager::Allocate<X>()->Config(...)).
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Corvex/EventBus/BaseEventArgs.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/EventBus/GameEventKeys.h"

class UISurvivalEndRoundEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UISurvivalEndRoundEventArgs* Config(bool isFail);
    void Dispose() override;

    bool isFail = false;
};

// For survival events without a payload: the caller names the key, and with no fields of its own
// the class needs no Dispose override.
class UISurvivalEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UISurvivalEventArgs* Config(eSurvivalEvent type);
};

class UISurvivalSuccessFishingEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UISurvivalSuccessFishingEventArgs* Config(const Engine::Vector3& startPos, int32_t fishId);
    void Dispose() override;

    Engine::Vector3 startPos;
    int32_t fishId = 0;
};

// The stars fly on the canvas plane: both positions are stored with z 0.
class UISurvivalGainStarEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UISurvivalGainStarEventArgs* Config(const Engine::Vector3& startPos, const Engine::Vector3& endPos, int32_t eventCount, const std::function<void()>& destroyCallback);
    void Dispose() override;

    Engine::Vector3 startPos;
    Engine::Vector3 endPos;
    int32_t eventCount = 0;
    // Held by value, so its captures stay alive until Dispose or the next Config.
    std::function<void()> destroyCallback;
};
