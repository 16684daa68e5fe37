/*
 * Declares the payloads for clicks on hatchery views and for creature events. The click events
 * point at the view itself, while the growth event names its creature by number. Defaults of null
 * and 0 match what Dispose restores.
 */
#pragma once
// Events of the hatchery screens and creatures.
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

// Only pointers to the views are held, so forward declarations spare users of this header the UI
// headers.
class UIHatcheryFishCellView;
class UIHatcheryMateFish;

class UIClickHatcheryFishCellViewEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIClickHatcheryFishCellViewEventArgs* Config(eUIHatcheryFishCellViewEvent type, UIHatcheryFishCellView* cellView);
    void Dispose() override;

    // A plain pointer that does not keep the view alive; a handler that needs it later must not
    // rely on the event for that.
    UIHatcheryFishCellView* cellView = nullptr;
};

class UIClickHatcheryMateFishEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIClickHatcheryMateFishEventArgs* Config(eUIHatcheryMateFishEvent type, UIHatcheryMateFish* mateFish);
    void Dispose() override;

    // Null by default and after Dispose, so it is valid only between the two.
    UIHatcheryMateFish* mateFish = nullptr;
};

class CreatureGrowthDoneEventArgs : public Corvex::Events::BaseEventArgs {
public:
    CreatureGrowthDoneEventArgs* Config(eCreatureEvent type, int32_t creatureUID);
    void Dispose() override;

    // An id and not a pointer, so the receiver looks the creature up itself; 0 is the reset value.
    int32_t creatureUID = 0;
};

class CreatureEntertatinEventArgs : public Corvex::Events::BaseEventArgs {
public:
    CreatureEntertatinEventArgs* Config(eCreatureEvent type);
};
