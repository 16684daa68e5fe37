#pragma once
namespace Kesh::Network::Tidecrest {

// The kind of a match event; listeners switch on it.
enum class NetResultType : int {
    CreateFriendRoomResult = 0,
    JoinFriendRoomResult = 1,
    JoinPlayerStartResult = 2,
    MasterPlayerStartResult = 3,
    MapLoadedAndGameStartResult = 4,
    GameInfoResult = 5,
    GameReadyResult = 6,
    GamePlayingResult = 7,
    GameEndResult = 8,
    EquipItemResult = 9,
    CastStartResult = 10,
    CastEndResult = 11,
    CatchFishResult = 12,
    CatchFishPopupResult = 13,
    ChatResult = 14,
    ShutDownResult = 15,
    PlayerLeftResult = 16,
};

}  // namespace Kesh::Network::Tidecrest
