/*
 * Fills and resets the events of a bot match. Each Config passes the event key and the sender
 * already on the object to BaseEventArgs, stores its payload and returns the object for chaining.
 * Dispose undoes this from the base outwards, putting the fields back to their declared defaults
 * so that a reused object carries nothing over.
 */
#include "Scripts/EventBus/BotPVPGameEventArgs.h"

void BotPVPGameEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    // SetScore is both the default and a real key, so the value alone does not tell whether Config
    // has run.
    type = eBotPVPGameEvent::SetScore;
}

BotPVPGameStartEventArgs* BotPVPGameStartEventArgs::Config(eBotPVPGameEvent type) {
    // The base call is qualified because this class's own Config hides the one it inherits.
    BaseEventArgs::Config(type, this->sender);
    // The parameter hides the field of the same name, so this-> is needed for the value to reach
    // the field.
    this->type = type;
    return this;
}

BotPVPGameInfoEventArgs* BotPVPGameInfoEventArgs::Config(eBotPVPGameEvent type, float remainTime) {
    BaseEventArgs::Config(type, this->sender);
    this->type = type;
    this->remainTime = remainTime;
    return this;
}

void BotPVPGameInfoEventArgs::Dispose() {
    // Going through BotPVPGameEventArgs, not straight to BaseEventArgs, is what resets the event
    // kind too.
    BotPVPGameEventArgs::Dispose();
    remainTime = 0.0f;
}

BotPVPGameReadyEventArgs* BotPVPGameReadyEventArgs::Config(eBotPVPGameEvent type, float remainTime) {
    BaseEventArgs::Config(type, this->sender);
    this->type = type;
    this->remainTime = remainTime;
    return this;
}

void BotPVPGameReadyEventArgs::Dispose() {
    BotPVPGameEventArgs::Dispose();
    remainTime = 0.0f;
}

BotPVPGamePlayEventArgs* BotPVPGamePlayEventArgs::Config(eBotPVPGameEvent type, float remainTime) {
    BaseEventArgs::Config(type, this->sender);
    this->type = type;
    this->remainTime = remainTime;
    return this;
}

void BotPVPGamePlayEventArgs::Dispose() {
    BotPVPGameEventArgs::Dispose();
    remainTime = 0.0f;
}

// There is no payload beyond the kind, so the inherited Dispose is enough.
BotPVPGameEndEventArgs* BotPVPGameEndEventArgs::Config(eBotPVPGameEvent type) {
    BaseEventArgs::Config(type, this->sender);
    this->type = type;
    return this;
}

BotPVPGameSetScoreEventArgs* BotPVPGameSetScoreEventArgs::Config(eBotPVPGameEvent type, ePlayer playerType, int32_t score) {
    BaseEventArgs::Config(type, this->sender);
    this->type = type;
    this->playerType = playerType;
    this->score = score;
    return this;
}

// Both payload fields are reset together; a score left behind would otherwise be paired with the
// default player Own.
void BotPVPGameSetScoreEventArgs::Dispose() {
    BotPVPGameEventArgs::Dispose();
    playerType = ePlayer::Own;
    score = 0;
}

// The fish and the score travel in one event, so a handler gets both from the same call.
BotPVPGameCatchFishEventArgs* BotPVPGameCatchFishEventArgs::Config(eBotPVPGameEvent type, int32_t fishId, int32_t score) {
    BaseEventArgs::Config(type, this->sender);
    this->type = type;
    this->fishId = fishId;
    this->score = score;
    return this;
}

void BotPVPGameCatchFishEventArgs::Dispose() {
    BotPVPGameEventArgs::Dispose();
    fishId = 0;
    score = 0;
}

BotPVPGameShutDownEventArgs* BotPVPGameShutDownEventArgs::Config(eBotPVPGameEvent type) {
    BaseEventArgs::Config(type, this->sender);
    this->type = type;
    return this;
}
