#pragma once
// The one running fish summon: its Summon table id and its wall-clock work (kind Summon, keyed by the id,
// the row's duration long). The work pauses while game time is frozen or while a caller holds it paused.
// When it expires in the single game the summon's fish fade away (all but one on the hook) and the summon
// ends. The id lives as long as the process; the work belongs to the game scheduler.
#include "Corvex/Pattern/MonoSingleton.h"
#include "Corvex/Pattern/ServiceSlot.h"
#include "Scripts/Services/ISummonService.h"

class ScheduleWork;

class SummonManager : public Corvex::MonoSingleton<SummonManager>, public ISummonService {
public:
    static constexpr int kDisappearSound = 11013;

    void onCreated() override;
    void onDestroyed() override;
    void update() override { updateSummonTime(); }

    void summon(int summonId);
    void removeSummon();
    void pauseSummonTime();
    void resumeSummonTime();
    void updateSummonTime();

    int curSummonedId() const override { return m_curSummonedId; }
    bool isSummoning() const { return m_curSummonedId > 0; }
    bool forcePause() const { return m_forcePause; }
    // The running summon's work, or none.
    ScheduleWork* summonWork() const;

private:
    void onSummonEnd();
    static void raiseRefresh();

    int m_curSummonedId = 0;
    ScopedService<ISummonService> m_installed;
    bool m_forcePause = false;
};
