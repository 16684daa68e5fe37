/*
 * Gives each match event a small class that a raiser fills and passes on as an INetResult. The
 * event kind is a template argument of the common base, so the class and the value resultType
 * returns cannot drift apart. Events with the same fields share one template, and an alias per
 * kind makes each a distinct type. A receiver reads resultType first and then casts to the class
 * of that kind.
 */
#pragma once
// The match events (a family of small records). Players are held as Refs: a player object that is gone reads
// as none. Fields are read-write, as listeners and the raisers expect.
#include "Engine/Core/Ref.h"
#include "Engine/Net/ShutdownReason.h"
#include "Kesh/Network/Tidecrest/ErrorReason.h"
#include "Kesh/Network/Tidecrest/INetResult.h"
#include "Kesh/Network/Tidecrest/MatchDataTypes.h"

namespace Kesh::Network::Tidecrest {

class PlayerData;
using PlayerDataRef = Engine::Ref<PlayerData>;

// Binds a class to one event kind; a new event needs its own NetResultType value and derives from
// here.
template <NetResultType T>
class NetResultOf : public INetResult {
public:
    static constexpr NetResultType kType = T;
    NetResultType resultType() const override { return T; }
};

class CreateFriendRoomResult : public NetResultOf<NetResultType::CreateFriendRoomResult> {
public:
    // Carries no opponent, unlike the join result.
    CreateFriendRoomResult(bool success, int roomNumber, PlayerDataRef mePlayerData)
        : success(success), roomNumber(roomNumber), me(mePlayerData) {}
    bool success;
    int roomNumber;
    PlayerDataRef me;
};

class JoinFriendRoomResult : public NetResultOf<NetResultType::JoinFriendRoomResult> {
public:
    JoinFriendRoomResult(bool success, int mapId, PlayerDataRef mePlayerData, PlayerDataRef opponetPlayerData)
        : success(success), mapId(mapId), me(mePlayerData), opponet(opponetPlayerData) {}
    bool success;
    int mapId;
    PlayerDataRef me;
    PlayerDataRef opponet;
};

// Adds the map id to the two players; PairResultOf is the same without it.
template <NetResultType T>
class StartResultOf : public NetResultOf<T> {
public:
    StartResultOf(int mapId, PlayerDataRef mePlayerData, PlayerDataRef opponetPlayerData)
        : mapId(mapId), me(mePlayerData), opponet(opponetPlayerData) {}
    int mapId;
    PlayerDataRef me;
    PlayerDataRef opponet;
};
using JoinPlayerStartResult = StartResultOf<NetResultType::JoinPlayerStartResult>;
using MasterPlayerStartResult = StartResultOf<NetResultType::MasterPlayerStartResult>;

template <NetResultType T>
class PairResultOf : public NetResultOf<T> {
public:
    PairResultOf(PlayerDataRef me, PlayerDataRef opponet) : me(me), opponet(opponet) {}
    PlayerDataRef me;
    PlayerDataRef opponet;
};
using MapLoadedAndGameStartResult = PairResultOf<NetResultType::MapLoadedAndGameStartResult>;
using GameEndResult = PairResultOf<NetResultType::GameEndResult>;

// The count-downs: made once per match controller and raised again every frame with fresh values.
template <NetResultType T>
class CountDownResultOf : public NetResultOf<T> {
public:
    // Leaves remainTime at its large starting value until the raiser sets it. As the same object
    // is raised again, a listener that keeps the pointer sees later values and must copy
    // remainTime to keep one frame's.
    CountDownResultOf(PlayerDataRef me, PlayerDataRef opponet) : me(me), opponet(opponet) {}
    PlayerDataRef me;
    PlayerDataRef opponet;
    float remainTime = 1000000.0f;
};
using GameInfoResult = CountDownResultOf<NetResultType::GameInfoResult>;
using GameReadyResult = CountDownResultOf<NetResultType::GameReadyResult>;
using GamePlayingResult = CountDownResultOf<NetResultType::GamePlayingResult>;

template <NetResultType T>
class PlayerResultOf : public NetResultOf<T> {
public:
    // PlayerData passes its own isMe here, so true means the object that this client owns. The
    // event holds no item, fish or score; a listener reads those from playerData.
    PlayerResultOf(bool isMe, PlayerDataRef playerData) : isMe(isMe), playerData(playerData) {}
    bool isMe;
    PlayerDataRef playerData;
};
using EquipItemResult = PlayerResultOf<NetResultType::EquipItemResult>;
using CastStartResult = PlayerResultOf<NetResultType::CastStartResult>;
using CastEndResult = PlayerResultOf<NetResultType::CastEndResult>;
using CatchFishResult = PlayerResultOf<NetResultType::CatchFishResult>;

class CatchFishPopupResult : public NetResultOf<NetResultType::CatchFishPopupResult> {
public:
    CatchFishPopupResult(bool isMe, CatchFishPopupSelect catchFishPopupSelect, PlayerDataRef playerData)
        : isMe(isMe), catchFishPopupSelect(catchFishPopupSelect), playerData(playerData) {}
    bool isMe;
    CatchFishPopupSelect catchFishPopupSelect;
    PlayerDataRef playerData;
};

class ChatResult : public NetResultOf<NetResultType::ChatResult> {
public:
    // The emoticon travels in the event itself, because PlayerData sends it as a remote call and
    // keeps it in no networked word.
    ChatResult(bool isMe, int emoId) : isMe(isMe), emoId(emoId) {}
    bool isMe;
    int emoId;
};

class ShutDownResult : public NetResultOf<NetResultType::ShutDownResult> {
public:
    // For reasons that do not come from the runner.
    explicit ShutDownResult(ErrorReason errorReason) : errorReason(errorReason) {}
    // The runner's reason keeps its number.
    explicit ShutDownResult(Engine::ShutdownReason reason) : errorReason(toErrorReason(reason)) {}
    ErrorReason errorReason;
};

class PlayerLeftResult : public NetResultOf<NetResultType::PlayerLeftResult> {
public:
    explicit PlayerLeftResult(bool isMe) : isMe(isMe) {}
    bool isMe;
};

}  // namespace Kesh::Network::Tidecrest
