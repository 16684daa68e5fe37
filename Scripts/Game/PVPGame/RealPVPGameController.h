#pragma once
// The flow of a friend match played through the match session: its states follow the session's events
// (Info pays the entry cost and, on the room's creator, a free creation or a ticket; Ready counts down;
// Play; End), the opponent's equipment, casts, catches, catch-popup choices and emoticons are mirrored on
// the opponent's boat, and the session's shutdown and player-left notices, queued by GameNetManager, are
// taken in the controller's own frame in every state before the end (a session that ends during Info or
// Ready leaves the match too).
#include <memory>
#include <optional>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Kesh/Network/Tidecrest/INetResult.h"
#include "Kesh/Network/Tidecrest/NetResultType.h"
#include "Scripts/Game/PVPGame/PVPGameController.h"

class PlayerControllerBase;
namespace Kesh::Network::Tidecrest {
class NetManager;
}

class RealPVPGameController : public PVPGameController {
public:
    using Result = std::shared_ptr<Kesh::Network::Tidecrest::INetResult>;
    static constexpr float kPauseTimeOut = 10.0f;
    static constexpr float kCostToastTime = 3.0f;

    void activate() override;
    bool isRealMatch() const override { return true; }
    void onNetworkResult(const Result& result);
    // One queued shutdown, else one queued player-left notice, handled.
    void checkThenShutDown();

    bool opponentLefted = false;

protected:
    void Dispose(bool disposing) override;
    void onDestroy() override;

    void onStateStart_Begin(const Corvex::StateArgs& args) override;
    void onStateStart_Update() override;
    void onStateInfo_Begin(const Corvex::StateArgs& args) override;
    void onStateInfo_Update() override;
    void onStateInfo_End() override;
    void onStateReady_Begin(const Corvex::StateArgs& args) override;
    void onStateReady_Update() override;
    void onStatePlay_Begin(const Corvex::StateArgs& args) override;
    void onStatePlay_Update() override;
    void onStateEnd_Begin(const Corvex::StateArgs& args) override;
    void onStateShutDown_Begin(const Corvex::StateArgs& args) override;

private:
    void addNetworkResult();
    void removeNetworkResult();
    PlayerControllerBase* opponentController() const;
    void onCatchFishResult(const Result& result);
    void onCatchFishPopupResult(const Result& result);
    void colourScores();
    // A notice, then ShutDown; only the first of them counts.
    void shutDownAfterToast(int stringId, bool sendShutDown);
    // The notice opens once the toast it replaces has gone (one toast at a time).
    static Engine::Routine coShutDownNotice(Engine::Ref<RealPVPGameController> self, int stringId, bool sendShutDown);

    std::optional<Kesh::Network::Tidecrest::NetResultType> m_lastResultType;
    // The session manager listened to; a shutdown destroys it with the listener.
    Engine::Ref<Kesh::Network::Tidecrest::NetManager> m_net;
    int m_listener = 0;
    bool m_leaving = false;
};
