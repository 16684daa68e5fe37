/*
 * Declares the payloads of bot match events. They share a base that holds the event kind, and each
 * subclass adds its own fields with a Config to fill them and, where there are fields, a Dispose
 * to reset them. Defaults here and the values set in Dispose must stay equal, or a reused object
 * would differ from a new one.
 */
#pragma once
// Events of a match against a bot.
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

// Base of the bot match events; carries the event kind.
class BotPVPGameEventArgs : public Corvex::Events::BaseEventArgs {
public:
    // Subclasses with fields of their own override this and call it first; the others rely on it
    // as it is.
    void Dispose() override;

    // Keeps the key in its own enumeration type, so a handler can compare it without a conversion.
    eBotPVPGameEvent type = eBotPVPGameEvent::SetScore;
};

class BotPVPGameStartEventArgs : public BotPVPGameEventArgs {
public:
    // Returns the concrete type, not the base, so the fields stay reachable after the call.
    BotPVPGameStartEventArgs* Config(eBotPVPGameEvent type);
};

class BotPVPGameInfoEventArgs : public BotPVPGameEventArgs {
public:
    BotPVPGameInfoEventArgs* Config(eBotPVPGameEvent type, float remainTime);
    void Dispose() override;

    // Declared separately in the info, ready and play events, not in their base, so code holding
    // only a BotPVPGameEventArgs cannot read it.
    float remainTime = 0.0f;
};

class BotPVPGameReadyEventArgs : public BotPVPGameEventArgs {
public:
    BotPVPGameReadyEventArgs* Config(eBotPVPGameEvent type, float remainTime);
    void Dispose() override;

    float remainTime = 0.0f;
};

class BotPVPGamePlayEventArgs : public BotPVPGameEventArgs {
public:
    BotPVPGamePlayEventArgs* Config(eBotPVPGameEvent type, float remainTime);
    void Dispose() override;

    float remainTime = 0.0f;
};

class BotPVPGameEndEventArgs : public BotPVPGameEventArgs {
public:
    BotPVPGameEndEventArgs* Config(eBotPVPGameEvent type);
};

class BotPVPGameSetScoreEventArgs : public BotPVPGameEventArgs {
public:
    BotPVPGameSetScoreEventArgs* Config(eBotPVPGameEvent type, ePlayer playerType, int32_t score);
    void Dispose() override;

    // Says which player the score belongs to; it defaults to Own.
    ePlayer playerType = ePlayer::Own;
    int32_t score = 0;
};

class BotPVPGameCatchFishEventArgs : public BotPVPGameEventArgs {
public:
    BotPVPGameCatchFishEventArgs* Config(eBotPVPGameEvent type, int32_t fishId, int32_t score);
    void Dispose() override;

    int32_t fishId = 0;
    // Independent of the score in BotPVPGameSetScoreEventArgs: the two classes share no score
    // field.
    int32_t score = 0;
};

class BotPVPGameShutDownEventArgs : public BotPVPGameEventArgs {
public:
    BotPVPGameShutDownEventArgs* Config(eBotPVPGameEvent type);
};
