/*
 * Keeps one summon id and drives its timed work, which is looked up in the game scheduler by that
 * id on each use rather than held. summon() records the id and creates the work, each update
 * pauses or resumes it, and its expiry comes back through onSummonEnd(), which finishes with
 * removeSummon().
 */
#include "Scripts/Summon/SummonManager.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Services/ISummonService.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/SummonTables.h"

void SummonManager::onCreated() {
    MonoSingleton::onCreated();
    // A duplicate instance stops here, so only the singleton installs itself as the summon
    // service.
    if (instance() != this) return;
    m_installed.install(this);
}

void SummonManager::onDestroyed() {
    MonoSingleton::onDestroyed();
    m_installed.uninstall();
}

ScheduleWork* SummonManager::summonWork() const {
    if (!isSummoning() || !GameSchedulerManager::initialized()) return nullptr;
    return GameSchedulerManager::instance()->GetScheduleWork(eScheduler::Summon, m_curSummonedId);
}

void SummonManager::raiseRefresh() {
    using Corvex::Events::EventManager;
    using Corvex::Events::EventManagerEx;
    EventManagerEx::Invoke(EventManager::Allocate<UISummonMiniRefreshEventArgs>()->Config());
    EventManagerEx::Invoke(
        EventManager::Allocate<UINotifiMarkerEventArgs>()->Config(eUINotifiMarkerEvent::CheckAndShowAll, eNotifiMarker::None));
}

void SummonManager::summon(int summonId) {
    // Zero and negative ids are stored as 0, meaning no summon: summon(-5) creates no work.
    m_curSummonedId = summonId > 0 ? summonId : 0;
    if (summonId <= 0) return;
    const SummonRow* row = nullptr;
    try {
        row = GameTableManager::instance().getRow<SummonRow>(eTable::Summon, summonId);
    } catch (const std::exception& e) {
        Corvex::Console::exception(e);
    }
    const double seconds = row ? row->duration : 0.0;
    GameSchedulerManager::instance()->CreateScheduler(eScheduler::Summon, summonId, Engine::TrustedClock::now(),
                                                      Engine::TimeSpan::fromSeconds(seconds), [](int) {
                                                          // Goes through the singleton instead of capturing
                                                          // this, so an expiry after the manager is gone does
                                                          // nothing.
                                                          if (SummonManager::initialized())
                                                              SummonManager::instance()->onSummonEnd();
                                                      });
    raiseRefresh();
}

void SummonManager::removeSummon() {
    // The work is found by the current id, so it must be marked ended before the id is cleared.
    if (ScheduleWork* work = summonWork()) work->setIsEnd(true);
    m_curSummonedId = 0;
    m_forcePause = false;
    raiseRefresh();
}

void SummonManager::pauseSummonTime() {
    ScheduleWork* work = summonWork();
    if (!work) return;
    m_forcePause = true;
    work->setPause(true);
}

void SummonManager::resumeSummonTime() {
    ScheduleWork* work = summonWork();
    if (!work) return;
    m_forcePause = false;
    work->setPause(false);
}

void SummonManager::updateSummonTime() {
    if (ScheduleWork* work = summonWork()) {
        // A time scale of 0 pauses the work and one above 0 resumes it, unless a caller holds the
        // pause.
        if (!m_forcePause) work->setPause(!(Engine::Time::timeScale() > 0.0f));
        return;
    }
    // With no work left, a held pause is dropped so that it can't carry over to the next summon.
    m_forcePause = false;
}

void SummonManager::onSummonEnd() {
    IGameFlow* flow = GameServices::gameFlow();
    if (!flow || flow->gameType() != eGameType::Single || !isSummoning()) return;
    if (!flow->endSummonOnField(m_curSummonedId)) return;
    removeSummon();
}
