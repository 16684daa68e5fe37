#pragma once
// Why a match session ended. 0 to 21 are the runner's own shutdown reasons with the same numbers; 22 and
// 101 to 103 are the game's.
#include <string_view>

namespace Kesh::Network::Tidecrest {

enum class ErrorReason : int {
    Ok = 0,
    Error = 1,
    IncompatibleConfiguration = 2,
    ServerInRoom = 3,
    DisconnectedByPluginLogic = 4,
    GameClosed = 5,
    GameNotFound = 6,
    MaxCcuReached = 7,
    InvalidRegion = 8,
    GameIdAlreadyExists = 9,
    GameIsFull = 10,
    InvalidAuthentication = 11,
    CustomAuthenticationFailed = 12,
    AuthenticationTicketExpired = 13,
    CloudTimeout = 14,
    AlreadyRunning = 15,
    InvalidArguments = 16,
    HostMigration = 17,
    ConnectionTimeout = 18,
    ConnectionRefused = 19,
    OperationTimeout = 20,
    OperationCanceled = 21,
    RoomError = 22,
    FriendRoomNotFound = 101,
    DisconnectedFromServer = 102,
    AppPauseTimeOut = 103,
};

std::string_view errorReasonName(ErrorReason reason);

}  // namespace Kesh::Network::Tidecrest
