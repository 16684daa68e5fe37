#pragma once
// Why a match runner ended its session. The numbers are part of what the game reports (0 to 21).
namespace Engine {

enum class ShutdownReason : int {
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
};

}  // namespace Engine
