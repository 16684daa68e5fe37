/*
 * Fills and clears the survival event objects. A Config call hands the event key and the sender
 * already held to the base, stores its payload and returns this, so the result can go straight
 * into Invoke. Dispose lets the base clean up first, then puts the payload back to its defaults.
 */
#include "Scripts/EventBus/SurvivalEventArgs.h"

UISurvivalEndRoundEventArgs* UISurvivalEndRoundEventArgs::Config(bool isFail) {
    BaseEventArgs::Config(eSurvivalEvent::EndRound, this->sender);
    this->isFail = isFail;
    return this;
}

void UISurvivalEndRoundEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    isFail = false;
}

UISurvivalEventArgs* UISurvivalEventArgs::Config(eSurvivalEvent type) {
    BaseEventArgs::Config(type, this->sender);
    return this;
}

UISurvivalSuccessFishingEventArgs* UISurvivalSuccessFishingEventArgs::Config(const Engine::Vector3& startPos, int32_t fishId) {
    BaseEventArgs::Config(eSurvivalEvent::SuccessFishing, this->sender);
    this->startPos = startPos;
    this->fishId = fishId;
    return this;
}

void UISurvivalSuccessFishingEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    startPos = {};
    fishId = 0;
}

UISurvivalGainStarEventArgs* UISurvivalGainStarEventArgs::Config(const Engine::Vector3& startPos, const Engine::Vector3& endPos, int32_t eventCount, const std::function<void()>& destroyCallback) {
    BaseEventArgs::Config(eSurvivalEvent::GainStar, this->sender);
    // The incoming z is dropped, so a start of (3, 4, 7) is stored as (3, 4, 0).
    this->startPos = Engine::Vector3(startPos.x, startPos.y, 0.0f);
    this->endPos = Engine::Vector3(endPos.x, endPos.y, 0.0f);
    this->eventCount = eventCount;
    this->destroyCallback = destroyCallback;
    return this;
}

void UISurvivalGainStarEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    startPos = {};
    endPos = {};
    eventCount = 0;
    // Assigning an empty function releases whatever this copy of the callback had captured.
    destroyCallback = {};
}
