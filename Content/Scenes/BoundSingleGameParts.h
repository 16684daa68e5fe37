#pragma once
// The single game's parts in this build: the single-player controller made from its template, the scene's
// map manager and the field's summon timer. installGameFlowBindings installs one in the service registry.
#include "Scripts/Game/SingleGameParts.h"

class BoundSingleGameParts : public SingleGameParts {
public:
    // quitAtIdle: a measuring run, which ends at the first idle frame.
    explicit BoundSingleGameParts(bool quitAtIdle) : m_quitAtIdle(quitAtIdle) {}

    PlayerControllerBase* createController(SingleGame& game) override;
    void setMap(SingleGame& game, eGameType gameType) override;
    void mapUpdate(SingleGame& game) override;
    void mapLateUpdate(SingleGame& game) override;
    void resumeSummonTime() override;
    // No comic is shown in this build: done at once.
    void playCartoon(SingleGame& game, std::function<void()> onDone) override;
    void onIdle(SingleGame& game) override;

private:
    bool m_quitAtIdle = false;
};
