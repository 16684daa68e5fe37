#pragma once
// Why a match runner ended its session. The numbers are part of what the game reports (0 to 21) and travel
// on the wire; the game's own reasons (ErrorReason) are built from this one list.
#include <optional>
#include <string_view>

namespace Engine {

// X(name, number) for every reason, in order.
#define TIDECREST_SHUTDOWN_REASONS(X)   \
    X(Ok, 0)                            \
    X(Error, 1)                         \
    X(IncompatibleConfiguration, 2)     \
    X(ServerInRoom, 3)                  \
    X(DisconnectedByPluginLogic, 4)     \
    X(GameClosed, 5)                    \
    X(GameNotFound, 6)                  \
    X(MaxCcuReached, 7)                 \
    X(InvalidRegion, 8)                 \
    X(GameIdAlreadyExists, 9)           \
    X(GameIsFull, 10)                   \
    X(InvalidAuthentication, 11)        \
    X(CustomAuthenticationFailed, 12)   \
    X(AuthenticationTicketExpired, 13)  \
    X(CloudTimeout, 14)                 \
    X(AlreadyRunning, 15)               \
    X(InvalidArguments, 16)             \
    X(HostMigration, 17)                \
    X(ConnectionTimeout, 18)            \
    X(ConnectionRefused, 19)            \
    X(OperationTimeout, 20)             \
    X(OperationCanceled, 21)

enum class ShutdownReason : int {
#define TIDECREST_SHUTDOWN_REASON_MEMBER(name, value) name = value,
    TIDECREST_SHUTDOWN_REASONS(TIDECREST_SHUTDOWN_REASON_MEMBER)
#undef TIDECREST_SHUTDOWN_REASON_MEMBER
};

// The reason with this number, or nothing for a number outside the list.
constexpr std::optional<ShutdownReason> shutdownReasonFrom(int value) {
    switch (value) {
#define TIDECREST_SHUTDOWN_REASON_CASE(name, number) \
    case number: return ShutdownReason::name;
        TIDECREST_SHUTDOWN_REASONS(TIDECREST_SHUTDOWN_REASON_CASE)
#undef TIDECREST_SHUTDOWN_REASON_CASE
    default: return std::nullopt;
    }
}

// The member's own name ("GameIsFull"); empty for a number outside the list.
constexpr std::string_view shutdownReasonName(ShutdownReason reason) {
    switch (reason) {
#define TIDECREST_SHUTDOWN_REASON_NAME(name, number) \
    case ShutdownReason::name: return #name;
        TIDECREST_SHUTDOWN_REASONS(TIDECREST_SHUTDOWN_REASON_NAME)
#undef TIDECREST_SHUTDOWN_REASON_NAME
    }
    return {};
}

}  // namespace Engine
