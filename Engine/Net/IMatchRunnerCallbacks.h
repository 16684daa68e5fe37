/*
 * Lets a receiver follow a match by overriding only the events it needs, since each one has an
 * empty default body. The runner comes with every call, so one receiver can serve several.
 */
#pragma once
// What a match runner reports to its receivers, on the main thread.
#include <vector>

#include "Engine/Net/MatchProtocol.h"
#include "Engine/Net/NetworkObject.h"
#include "Engine/Net/ShutdownReason.h"

namespace Engine {

// A forward declaration is enough because the callbacks take the runner by reference.
class MatchRunner;

class IMatchRunnerCallbacks {
public:
    // Virtual so that a receiver can be deleted through this interface.
    virtual ~IMatchRunnerCallbacks() = default;
    virtual void onConnectedToServer(MatchRunner& runner) { (void)runner; }
    virtual void onDisconnectedFromServer(MatchRunner& runner) { (void)runner; }
    virtual void onSessionListUpdated(MatchRunner& runner, const std::vector<MatchProtocol::SessionEntry>& list) {
        (void)runner;
        (void)list;
    }
    virtual void onPlayerJoined(MatchRunner& runner, PlayerRef player) {
        (void)runner;
        (void)player;
    }
    virtual void onPlayerLeft(MatchRunner& runner, PlayerRef player) {
        (void)runner;
        (void)player;
    }
    virtual void onShutdown(MatchRunner& runner, ShutdownReason reason) {
        (void)runner;
        (void)reason;
    }
};

}  // namespace Engine
