/*
 * Declares one class per refresh request. Those without fields exist to tie a fixed key to a type,
 * so a sender cannot pick a wrong one. Those with fields narrow the request to an item or a buff,
 * and pair Config with a Dispose that restores the defaults shown here. Each class derives
 * directly from BaseEventArgs, so nothing is shared between them but the base.
 */
#pragma once
// Refresh requests that the player modules send to their lists and panels.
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

// Has no field and no Dispose: the base reset covers everything it holds.
class UISummonMiniRefreshEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UISummonMiniRefreshEventArgs* Config();
};

class UIQuestMiniRefreshEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIQuestMiniRefreshEventArgs* Config();
};

class UIMapQuestRefreshEventArgs : public Corvex::Events::BaseEventArgs {
public:
    // Returning this type, though it adds no fields, keeps all events usable in the same chained
    // form.
    UIMapQuestRefreshEventArgs* Config();
};

class UICarryRefreshEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UICarryRefreshEventArgs* Config();
};

class UIRodLevelRefreshEventArgs : public Corvex::Events::BaseEventArgs {
public:
    // Carries no level; the receiver has to read the present one itself.
    UIRodLevelRefreshEventArgs* Config();
};

class UIAquariumFishLayoutGroupRefreshEvent : public Corvex::Events::BaseEventArgs {
public:
    UIAquariumFishLayoutGroupRefreshEvent* Config();
};

class UIHatcherySlotLayoutGroupRefreshEvent : public Corvex::Events::BaseEventArgs {
public:
    // Names no slot, so a handler cannot tell from the event which one changed.
    UIHatcherySlotLayoutGroupRefreshEvent* Config();
};

class UIBoatLayoutGroupRefreshEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIBoatLayoutGroupRefreshEventArgs* Config();
};

class UICrewLayoutGroupRefreshEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UICrewLayoutGroupRefreshEventArgs* Config();
};

class UICostumeLayoutGroupRefreshEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UICostumeLayoutGroupRefreshEventArgs* Config();
};

// Raised under eHatcheryPanelEvent::RefreshAquariumCount. The count itself is not included.
class UIHatcheryRefreshAquariumCountEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIHatcheryRefreshAquariumCountEventArgs* Config();
};

// One class serves all three keys of its family, by id, by type and for everything.
class UIOptionItemLayoutGroupEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIOptionItemLayoutGroupEventArgs* Config(eUIOptionItemLayoutGroupEvent type, eAbilityType abilityType, int32_t optionItemId);
    void Dispose() override;

    // Lets a handler registered for several keys see which one was raised.
    eUIOptionItemLayoutGroupEvent type = eUIOptionItemLayoutGroupEvent::RefreshById;
    // None is the reset value and names no ability type.
    eAbilityType abilityType = eAbilityType::None;
    // Filled on every Config call, so a sender must pass some value even when the request is not
    // about one item.
    int32_t optionItemId = 0;
};

// Same fields as the class above without inheriting from it; a field needed in both has to be
// added to both.
class UIEquippedOptionItemLayoutGroupEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIEquippedOptionItemLayoutGroupEventArgs* Config(eUIEquippedOptionItemLayoutGroupEvent type, eAbilityType abilityType, int32_t optionItemId);
    void Dispose() override;

    eUIEquippedOptionItemLayoutGroupEvent type = eUIEquippedOptionItemLayoutGroupEvent::ChangeItemData;
    eAbilityType abilityType = eAbilityType::None;
    int32_t optionItemId = 0;
};

// Narrows the refresh to one buff by its id.
class RefreshBuffEventArgs : public Corvex::Events::BaseEventArgs {
public:
    RefreshBuffEventArgs* Config(eBuffEvent type, int32_t buffId);
    void Dispose() override;

    // Returns to 0 in Dispose, so a handler that needs the id later should copy it.
    int32_t buffId = 0;
};

// Unlike the aquarium count event, its Config leaves the key to the caller, who has to pass
// RefreshBuffUsageCount to reach the handlers of that count.
class UIRefreshHatcheryBuffCountEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIRefreshHatcheryBuffCountEventArgs* Config(eHatcheryPanelEvent type);
};
