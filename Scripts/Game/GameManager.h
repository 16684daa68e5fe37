#pragma once
// The game flow's one object for the whole run: the current game mode and typed access to it and its UI,
// the run-time values that survive scene changes (never saved), the single game's two popup chains, and the
// app's pause and resume (save, catch the wall-clock works up, local notifications).
//
// Pause and resume, in order: the tamper-resistant clock ends / starts its session (every scene); in the
// "Start" and "Logo" scenes nothing more. Then saveByPause (pause: save every module), syncSchedulerByPause
// (resume: aquarium, shop free-gold, sell-carry catch-ups), sendNotifyByPause (both: cancel every pending
// notification; pause only: schedule the four module notifications that have a time, then the come-back
// reminder).
#include <memory>
#include <string>

#include "Corvex/Pattern/MonoSingleton.h"
#include "Corvex/Sequence/Sequence.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Game/GameBase.h"
#include "Scripts/Services/eGameType.h"
#include "Scripts/UI/UIGameBase.h"

class IGameNotifications;
class IPauseModules;

class GameManager : public Corvex::MonoSingleton<GameManager> {
public:
    void onCreated() override;
    void onDestroyed() override;
    void onQuit() override;
    void onApplicationPause(bool paused) override { onPause(paused); }

    eGameType gameType() const;
    GameBase* currentGame() const { return m_currentGame.get(); }
    // Makes the game current, then initialises it. A previous game is not disposed.
    void setGame(eGameType gameType, GameBase* game);
    // Disposes the current game, if any, and clears it.
    void disposeGame();

    template <class T>
    bool isCurrentGame() const {
        return dynamic_cast<T*>(currentGame()) != nullptr;
    }
    template <class T>
    bool isCurrentUI() const {
        GameBase* game = currentGame();
        return game && dynamic_cast<T*>(game->ui()) != nullptr;
    }
    template <class T>
    bool tryGetCurrentGame(T*& game) const {
        game = dynamic_cast<T*>(currentGame());
        return game != nullptr;
    }
    template <class T>
    bool tryGetCurrentUI(T*& uiGame) const {
        GameBase* game = currentGame();
        uiGame = game ? dynamic_cast<T*>(game->ui()) : nullptr;
        return uiGame != nullptr;
    }

    // The app went to the background (true) or came back (false).
    void onPause(bool pause);
    void saveByPause(bool pause);
    void syncSchedulerByPause(bool pause);
    void sendNotifyByPause(bool pause);

    // Run-time values kept across scene changes.
    bool canAddtionalMove = false;
    float lastPlayerPosX = 0.0f;
    float lastDayEvaluate = 0.0f;
    int aquariumExitCount = 0;
    int fishingSuccessCount = 0;
    int fishingFailedCountByPower = 0;
    int fishingFailedCount = 0;

    // Built once when the manager is created; the popup steps are appended by the session popup chain.
    Corvex::Sequence& playerIdlePopupSequence() const { return *m_playerIdlePopupSequence; }
    Corvex::Sequence& eventMapPopupSequence() const { return *m_eventMapPopupSequence; }
    // Plays the chain unless it still runs; true when it was played.
    bool playPlayerIdlePopupSequence();
    bool playEventMapPopupSequence();

    // The local notifications and the modules the pause steps reach (none installed: the game's own, the
    // device's notifications through NotificationHelper). Both are kept by the caller while installed.
    static void installNotifications(IGameNotifications* notifications);
    static IGameNotifications* notifications();
    static void installPauseModules(IPauseModules* modules);

private:
    static IPauseModules& pauseModules();
    static bool isStartScene();

    Engine::Ref<GameBase> m_currentGame;
    std::shared_ptr<Corvex::Sequence> m_playerIdlePopupSequence = std::make_shared<Corvex::Sequence>();
    std::shared_ptr<Corvex::Sequence> m_eventMapPopupSequence = std::make_shared<Corvex::Sequence>();
};
