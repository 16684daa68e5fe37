#pragma once
// Why a match session ended. 0 to 21 are the runner's own shutdown reasons, taken from its list with the same
// names and numbers; 22 and 101 to 103 are the game's.
#include <string_view>

#include "Engine/Net/ShutdownReason.h"

namespace Kesh::Network::Tidecrest {

enum class ErrorReason : int {
#define KESH_ERROR_REASON_FROM_RUNNER(name, value) name = value,
    TIDECREST_SHUTDOWN_REASONS(KESH_ERROR_REASON_FROM_RUNNER)
#undef KESH_ERROR_REASON_FROM_RUNNER
    RoomError = 22,
    FriendRoomNotFound = 101,
    DisconnectedFromServer = 102,
    AppPauseTimeOut = 103,
};

// The runner's reason as the game reports it: the same member, the same number.
constexpr ErrorReason toErrorReason(Engine::ShutdownReason reason) { return static_cast<ErrorReason>(reason); }

std::string_view errorReasonName(ErrorReason reason);

}  // namespace Kesh::Network::Tidecrest
