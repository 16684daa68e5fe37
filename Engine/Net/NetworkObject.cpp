/*
 * Answers who holds authority over an object by comparing its stored players with the runner's
 * local player, and passes authority requests to the runner.
 */
#include "Engine/Net/NetworkObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Net/MatchRunner.h"

namespace Engine {

bool NetworkObject::hasStateAuthority() const {
    const MatchRunner* r = runner();
    // Outside a session localPlayer() is kNoPlayer, which is also the value of an unheld
    // authority; without the middle test 0 == 0 would count as holding it.
    return m_spawned && r && r->localPlayer() != kNoPlayer && m_stateAuthority == r->localPlayer();
}

bool NetworkObject::hasInputAuthority() const {
    const MatchRunner* r = runner();
    return m_spawned && r && r->localPlayer() != kNoPlayer && m_inputAuthority == r->localPlayer();
}

void NetworkObject::requestStateAuthority() {
    MatchRunner* r = runner();
    if (!m_spawned || !r) {
        Log::warning("network object: state authority asked for before the object is alive");
        return;
    }
    if (hasStateAuthority()) return;
    // Only asks: m_stateAuthority stays as it is here.
    r->sendRequestStateAuthority(*this);
}

void NetworkObject::assignInputAuthority(PlayerRef player) {
    MatchRunner* r = runner();
    if (!hasStateAuthority() || !r) {
        Log::warning("network object: input authority can only be given by the state authority (not allowed)");
        return;
    }
    // Takes effect locally at once, before the message is handed over.
    m_inputAuthority = player;
    r->sendInputAuthority(*this, player);
}

}  // namespace Engine
