#include "Kesh/Network/Tidecrest/ErrorReason.h"

namespace Kesh::Network::Tidecrest {

std::string_view errorReasonName(ErrorReason reason) {
    static constexpr std::string_view runner[] = {
        "Ok", "Error", "IncompatibleConfiguration", "ServerInRoom", "DisconnectedByPluginLogic", "GameClosed",
        "GameNotFound", "MaxCcuReached", "InvalidRegion", "GameIdAlreadyExists", "GameIsFull",
        "InvalidAuthentication", "CustomAuthenticationFailed", "AuthenticationTicketExpired", "CloudTimeout",
        "AlreadyRunning", "InvalidArguments", "HostMigration", "ConnectionTimeout", "ConnectionRefused",
        "OperationTimeout", "OperationCanceled", "RoomError"};
    const int v = static_cast<int>(reason);
    if (v >= 0 && v <= 22) return runner[v];
    switch (reason) {
    case ErrorReason::FriendRoomNotFound: return "FriendRoomNotFound";
    case ErrorReason::DisconnectedFromServer: return "DisconnectedFromServer";
    case ErrorReason::AppPauseTimeOut: return "AppPauseTimeOut";
    default: return "";
    }
}

}  // namespace Kesh::Network::Tidecrest
