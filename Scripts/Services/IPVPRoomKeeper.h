#pragma once
// What the room windows reach of the keeper of the match being prepared (GameNetManager): the room itself
// and the session's shutdown and player-left notices kept while no window listened. The game manager
// installs it beside the game flow; pointers it hands out are used inside one call only.
#include <optional>

#include "Kesh/Network/Tidecrest/ErrorReason.h"
#include "Scripts/Services/LocalPVPRoom.h"

class IPVPRoomKeeper {
public:
    virtual ~IPVPRoomKeeper() = default;
    // A new empty room made current.
    virtual LocalPVPRoom& createLocalPVPRoom() = 0;
    virtual void removeLocalPVPRoom() = 0;
    // None outside a match.
    virtual LocalPVPRoom* room() = 0;
    virtual void clearQueues() = 0;
    // The oldest queued shutdown's reason, taken off its queue; none when the queue is empty.
    virtual std::optional<Kesh::Network::Tidecrest::ErrorReason> takeShutDown() = 0;
    // Whether a player-left notice was queued; the oldest is taken off its queue.
    virtual bool takePlayerLeft() = 0;
};
