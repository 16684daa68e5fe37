/*
 * Defines the keys under which events are raised and a few enumerations carried as payload. The
 * argument classes hand a key to BaseEventArgs::Config, either fixed in the class or chosen by the
 * caller. Scoped enumerations let many families use the name Refresh without a clash and do not
 * convert to int by themselves. The numbers are written out, so adding a value at the end leaves
 * the existing ones as they are.
 */
#pragma once
// The game's event keys: one small enumeration per family of events. A handler registers for one value;
// values of different enumerations are different keys even where the numbers agree.

enum class eDayEvent : int { UpdateEvaluate = 0 };
enum class eUIFishingButtonModeEvent : int { ChangeMode = 0 };
// Used as the key by both the button and the boat movement events. Casting, being first, is also
// the default of their type fields.
enum class eUIButtonInputEvent : int { Casting = 0, Reeeling = 1, Move = 2 };
// SetScore is the default kind of the bot match events, so reordering these values leaves that
// default alone, as it is set by name.
enum class eBotPVPGameEvent : int { SetScore = 0, CatchFish = 1 };
// All four go out with UICastingPowerEventArgs; a handler interested in the whole cast has to
// register for each of them.
enum class eCastingPowerEvent : int { Start = 0, Fill = 1, Full = 2, Stop = 3 };
// CameraSetBlurEventArgs and CameraChangeStateEventArgs each fix one of these, so a key here
// implies its payload class.
enum class eCameraEvent : int { SetBlur = 0, ChangeState = 1 };
enum class eUIAreaTitleEvent : int { Show = 0 };
enum class eUIPackageEvent : int { SetAcitve = 0 };
enum class eUISummonMiniEvent : int { Refresh = 0 };
enum class eUIQuestMiniEvent : int { Refresh = 0 };
enum class eUIMapQuestEvent : int { Refresh = 0 };
enum class eUICarryEvent : int { Refresh = 0 };
enum class eUIRodLevelEvent : int { Refresh = 0 };
enum class eUIAquariumFishLayoutGroupEvent : int { Refresh = 0 };
enum class eUIHatcherySlotLayoutGroupEvent : int { Refresh = 0 };
enum class eUIBoatLayoutGroupEvent : int { Refresh = 0 };
enum class eUICrewLayoutGroupEvent : int { Refresh = 0 };
enum class eUICostumeLayoutGroupEvent : int { Refresh = 0 };
enum class eBuffEvent : int { Refresh = 0 };
// The two counts are separate keys, so a handler registered for one is not told of the other.
enum class eHatcheryPanelEvent : int { RefreshBuffUsageCount = 0, RefreshAquariumCount = 1 };
// The key sets the scope of the refresh, while UIOptionItemLayoutGroupEventArgs carries an ability
// type and an item id with every one of them.
enum class eUIOptionItemLayoutGroupEvent : int { RefreshById = 0, RefreshByType = 1, RefreshAll = 2 };
enum class eUIEquippedOptionItemLayoutGroupEvent : int { ChangeItemData = 0 };
enum class eUITriggerTextEvent : int { Pop = 0 };
enum class eUIGainItemEvent : int { Create = 0 };
enum class eUINotifiMarkerEvent : int { CheckAndShow = 0, CheckAndShowAll = 1 };
enum class eUIEmoticonListEvent : int { Show = 0, Hide = 1 };
enum class eUIEmoticonEvent : int { Show = 0, Hide = 1 };
enum class eUIProfileEvent : int { ChangeIcon = 0, ChangeFrame = 1 };
enum class eTextLerpEvent : int { Gold = 0, AquariumGold = 1, PVPPoint = 2, Ticket = 3 };
enum class eUIHatcheryFishCellViewEvent : int { Click = 0 };
enum class eUIHatcheryMateFishEvent : int { Click = 0 };
// GrowthDone has a payload class with a creature id; CreatureEntertatinEventArgs carries none.
// Both take their key from the caller.
enum class eCreatureEvent : int { GrowthDone = 0, EntertainEffect = 1 };
// The order of the numbers is not the order of play: EndRound is 0 and StartRound is 1.
enum class eSurvivalEvent : int {
    EndRound = 0,
    StartRound = 1,
    ClearRound = 2,
    EndSurvival = 3,
    StartSurvival = 4,
    SuccessFishing = 5,
    GainStar = 6,
};
enum class eSeasonPassEvent : int { ReceiveReward = 0 };
enum class eFindLocationEvent : int { CheckExhausted = 0 };

// Payload kinds whose owners (the fishing button, the player, the camera controller) name them as nested
// types: eMode, MoveDirection and eCamera alias these.
enum class UIFishingButtonMode : int { None = 0, Casting = 1, Reeling = 2 };
// Right is 1 and Left is 2, so the value is a label and cannot serve as a signed factor for
// movement.
enum class PlayerMoveDirection : int { None = 0, Right = 1, Left = 2 };
// Payload, not keys: these travel in CameraChangeStateEventArgs, and handlers register for
// eCameraEvent::ChangeState.
enum class CameraState : int { None = 0, Follow = 1, CastingReady = 2, Casting = 3, Move = 4, Idle = 5, ReelingEnd = 6, Intro = 7 };
