/*
 * Turns a session-end reason into its name: the game's own reasons are answered directly, the
 * others through the runner's list, and a number found in neither gives an empty string.
 */
#include "Kesh/Network/Tidecrest/ErrorReason.h"

namespace Kesh::Network::Tidecrest {

std::string_view errorReasonName(ErrorReason reason) {
    switch (reason) {
    case ErrorReason::RoomError: return "RoomError";
    case ErrorReason::FriendRoomNotFound: return "FriendRoomNotFound";
    case ErrorReason::DisconnectedFromServer: return "DisconnectedFromServer";
    case ErrorReason::AppPauseTimeOut: return "AppPauseTimeOut";
    default: break;
    }
    // The runner's reasons carry the runner's names.
    if (const auto runner = Engine::shutdownReasonFrom(static_cast<int>(reason)))
        return Engine::shutdownReasonName(*runner);
    return "";
}

}  // namespace Kesh::Network::Tidecrest
