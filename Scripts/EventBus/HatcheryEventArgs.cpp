/*
 * Fills and resets the hatchery events. Config passes the caller's key and the object's present
 * sender to the base, then stores the clicked view or the creature id. Dispose clears these again
 * after the base reset.
 */
#include "Scripts/EventBus/HatcheryEventArgs.h"

UIClickHatcheryFishCellViewEventArgs* UIClickHatcheryFishCellViewEventArgs::Config(eUIHatcheryFishCellViewEvent type, UIHatcheryFishCellView* cellView) {
    BaseEventArgs::Config(type, this->sender);
    this->cellView = cellView;
    return this;
}

void UIClickHatcheryFishCellViewEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    // Only forgets the view; it is not deleted, since the event does not own it.
    cellView = nullptr;
}

UIClickHatcheryMateFishEventArgs* UIClickHatcheryMateFishEventArgs::Config(eUIHatcheryMateFishEvent type, UIHatcheryMateFish* mateFish) {
    BaseEventArgs::Config(type, this->sender);
    this->mateFish = mateFish;
    return this;
}

void UIClickHatcheryMateFishEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    // Clearing the pointer keeps a reused event from naming a fish view of an earlier click.
    mateFish = nullptr;
}

CreatureGrowthDoneEventArgs* CreatureGrowthDoneEventArgs::Config(eCreatureEvent type, int32_t creatureUID) {
    BaseEventArgs::Config(type, this->sender);
    this->creatureUID = creatureUID;
    return this;
}

void CreatureGrowthDoneEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    creatureUID = 0;
}

// With no field to reset, this event keeps the inherited Dispose.
CreatureEntertatinEventArgs* CreatureEntertatinEventArgs::Config(eCreatureEvent type) {
    BaseEventArgs::Config(type, this->sender);
    return this;
}
