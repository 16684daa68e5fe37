#pragma once
// The flow of a match against the built-in bot, on this device's own timers: Info 5 s (the entry cost, a
// ticket and a free creation are spent), Ready 5 s (the count-down), Play 30 s, then End. The player
// controllers report their catches here (sendScore, sendFishCatch), which keeps the two scores and tells the
// match HUD through the bot match events. Lost internet or a pause of 10 s or more ends the match without
// a result at the next chance (Start, or the next Play frame).
#include <vector>

#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Timer/UpdateTimer.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Game/PVPGame/PVPGameController.h"

class BotPVPGameController : public PVPGameController {
public:
    enum class eShutDownReason : int { None = 0, NoInternetConnected = 1, FocusTimeOut = 2 };

    static constexpr float kFocusTimeOut = 10.0f;
    static constexpr float kCostToastTime = 3.0f;

    void activate() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;
    // Adds to the own or the opponent's score and raises the score event; other player types do nothing.
    void sendScore(ePlayer playerType, int score) override;
    // Raises the catch event of the bot opponent's catch panel.
    void sendFishCatch(int fishId, int score) override;
    // The match leaves for the single game at its next chance (Start, or the next Play frame).
    void shutDown(eShutDownReason reason);

    float remainTime() const { return m_timer.remainTime(); }
    eShutDownReason shutDownReason() const { return m_shutDownReason; }

    int myScore = 0;
    int opponentScore = 0;
    float m_infoTime = 5.0f;
    float m_readyTime = 5.0f;
    float m_playingTime = 30.0f;

protected:
    void Dispose(bool disposing) override;

    void onStateStart_Begin(const Corvex::StateArgs& args) override;
    void onStateInfo_Begin(const Corvex::StateArgs& args) override;
    void onStateInfo_Update() override;
    void onStateReady_Begin(const Corvex::StateArgs& args) override;
    void onStateReady_Update() override;
    void onStatePlay_Begin(const Corvex::StateArgs& args) override;
    void onStatePlay_Update() override;
    void onStateEnd_Begin(const Corvex::StateArgs& args) override;
    void onStateInfo_End() override;
    void onStateReady_End() override;
    void onStateShutDown_Begin(const Corvex::StateArgs& args) override;

private:
    // True once the running phase's time is up.
    bool advance();
    void onBotGameEvent(int kind, ePlayer playerType, int fishId, int score);
    void stopListening();

    Corvex::UpdateTimer m_timer;
    bool m_isShutDowned = false;
    eShutDownReason m_shutDownReason = eShutDownReason::None;
    Engine::DateTime m_focusOutTime = Engine::DateTime::minValue();
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
