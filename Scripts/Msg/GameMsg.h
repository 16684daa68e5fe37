/*
 * Declares each message with two kinds of constructor: one that acts on the game and one that only
 * stores queue values. The acting ones take no priority or delay, so those stay at the defaults of
 * Corvex::Msg. Which constructor runs is decided by the argument types alone, so callers must
 * watch the types they pass.
 */
#pragma once
// Game messages to the running fishing game. Each acts in its constructor on the controller of the
// current fishing game (when there is one and it has its own player) and is then queued; its action is
// empty. The (priority, delay) constructors only set those two values.
#include <any>
#include <string>
#include <vector>

#include "Corvex/Message/Msg.h"
#include "Scripts/Constant/GameEnums.h"

namespace Engine {
// A pointer is all this header needs; the source file includes the full type.
class Transform;
}

// Beware of overloads close to (int, float). MsgUpdatePlayerItem(5, 2) updates item 5, but
// MsgUpdatePlayerItem(5, 2.0f) only sets priority 5 and delay 2.
#define TIDECREST_MSG_BASE_CTOR(Name) \
    Name(int priority, float delay) : Corvex::Msg(priority, delay) {}

class MsgUpdatePlayerItemEffect : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgUpdatePlayerItemEffect)
    explicit MsgUpdatePlayerItemEffect(eAbilityType type);
};

class MsgUpdatePlayerEquipItem : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgUpdatePlayerEquipItem)
    MsgUpdatePlayerEquipItem(eAbilityType type, int itemId);
};

class MsgUpdatePlayerItem : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgUpdatePlayerItem)
    MsgUpdatePlayerItem(int itemId, int itemCount);
};

// For the current game's own player; the two-player game has its own message below, which also
// names the side.
class MsgResetPlayerHangedFish : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgResetPlayerHangedFish)
    MsgResetPlayerHangedFish();
};

class MsgResetPVPPlayerHangedFish : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgResetPVPPlayerHangedFish)
    explicit MsgResetPVPPlayerHangedFish(ePlayer playerType);
};

class MsgChangePlayerBaitColor : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgChangePlayerBaitColor)
    explicit MsgChangePlayerBaitColor(eSizeType type);
};

// Needs no current game.
class MsgPopDisappearEffect : public Corvex::Msg {
public:
    // Passed to playSound as a sound effect when playSE is true.
    static constexpr int kSound = 11009;
    TIDECREST_MSG_BASE_CTOR(MsgPopDisappearEffect)
    MsgPopDisappearEffect(Engine::Transform* target, bool playSE);
};

// State and arguments go to the game unchanged, so their meaning and the types inside each
// std::any are settled by the receiver.
class MsgChangeSingleGameState : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgChangeSingleGameState)
    MsgChangeSingleGameState(int state, const std::vector<std::any>& args);
};

class MsgUpdatePlayerMoveLimit : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgUpdatePlayerMoveLimit)
    MsgUpdatePlayerMoveLimit();
};

// Like MsgChangeSingleGameState, but addressed to the player's controller instead of the game.
class MsgChangePlayerState : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgChangePlayerState)
    MsgChangePlayerState(int state, const std::vector<std::any>& args);
};

// Carries no id: the boat is read from the player model at the moment of sending, so the model
// must be updated first. The crew, costume, power and length messages work the same way.
class MsgApplyChangePlayerBoat : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgApplyChangePlayerBoat)
    MsgApplyChangePlayerBoat();
};

class MsgApplyChangePlayerCrew : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgApplyChangePlayerCrew)
    MsgApplyChangePlayerCrew();
};

class MsgApplyChangePlayerCostume : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgApplyChangePlayerCostume)
    MsgApplyChangePlayerCostume();
};

class MsgApplyPlayerPower : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgApplyPlayerPower)
    MsgApplyPlayerPower();
};

class MsgApplyPlayerLength : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgApplyPlayerLength)
    MsgApplyPlayerLength();
};

// HUD and scene panels.
class MsgUISetActiveMainPanel : public Corvex::Msg {
public:
    // The flags must be real bools: (true, false) reaches the acting constructor, while the ints
    // (1, 0) match the priority and delay one better.
    TIDECREST_MSG_BASE_CTOR(MsgUISetActiveMainPanel)
    MsgUISetActiveMainPanel(bool active, bool useFade);
};

class MsgUISetActiveByMovePanel : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgUISetActiveByMovePanel)
    MsgUISetActiveByMovePanel(bool active, bool useFade);
};

class MsgUISetActiveByFishingPanel : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgUISetActiveByFishingPanel)
    MsgUISetActiveByFishingPanel(bool active, bool useFade);
};

class MsgUICheckAndShowFishMarkers : public Corvex::Msg {
public:
    TIDECREST_MSG_BASE_CTOR(MsgUICheckAndShowFishMarkers)
    MsgUICheckAndShowFishMarkers();
};

#undef TIDECREST_MSG_BASE_CTOR
