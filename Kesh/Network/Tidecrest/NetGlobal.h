#pragma once
// Constants of the match protocol both clients must agree on.
namespace Kesh::Network::Tidecrest {

struct NetGlobal {
    static constexpr int PacketVersion = 2;        // the service's application version, as decimal text
    static constexpr int StartRoomNumber = 1000;   // room numbers are 1000 to 1999
    static constexpr int LastRoomNumber = 1999;
    static constexpr float GameInfoShowTime = 3.0f;
    static constexpr float GameReadyShowTime = 5.0f;
};

}  // namespace Kesh::Network::Tidecrest
