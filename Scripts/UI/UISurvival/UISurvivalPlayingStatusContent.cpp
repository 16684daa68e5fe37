#include "Scripts/UI/UISurvival/UISurvivalPlayingStatusContent.h"

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TextFormat.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/EventTables.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"

namespace {
const SurvivalRoundRow* roundRow() {
    return GameTableManager::instance().findSurvivalRoundRow(User::instance().userSurvival().round());
}
}  // namespace

void UISurvivalPlayingStatusContent::initialize() {
    if (m_subscriptions.empty())
        m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUINotifiMarkerEvent::CheckAndShow, this, &UISurvivalPlayingStatusContent::onMarker));
    const auto* row = HudSupport::row<SurvivalTable>(eTable::Survival, 1);
    m_players = row ? row->players : 0;
    const auto* round = roundRow();
    if (m_remainTime)
        TextExtension::setText(*m_remainTime.get(),
                               StringHelper::get(kStatusString, {m_players, TimeHelper::timeSpan_MMSS(
                                                                                static_cast<float>(round ? round->roundTime : 0))}));
    refreshStars();
    if (HudSupport::gameType() == eGameType::SingleEventMap) transform()->setLocalPosition(m_eventMapOffset);
    startRoutine(coUpdate(Engine::Ref<UISurvivalPlayingStatusContent>(this)));
}

void UISurvivalPlayingStatusContent::onDestroy() {
    m_subscriptions.clear();
}

void UISurvivalPlayingStatusContent::onMarker(UINotifiMarkerEventArgs& args) {
    if (args.markerType == eNotifiMarker::Survival) refreshStars();
}

void UISurvivalPlayingStatusContent::refresh() {
    refreshRemainTime();
    refreshStars();
}

void UISurvivalPlayingStatusContent::refreshRemainTime() {
    if (!m_remainTime || !GameSchedulerManager::initialized()) return;
    const auto* work = GameSchedulerManager::instance()->GetScheduleWork(eScheduler::SurvivalRound, 1);
    if (!work) return;
    TextExtension::setText(*m_remainTime.get(),
                           StringHelper::get(kStatusString, {m_players, TimeHelper::timeSpan_MMSS(work->RemainingTime())}));
}

void UISurvivalPlayingStatusContent::refreshStars() {
    if (!m_starCount) return;
    const auto* round = roundRow();
    TextExtension::setText(*m_starCount.get(), Engine::TextFormat::format("★ {0}/{1}", User::instance().userSurvival().stars(),
                                                                    round ? round->goalStars : 0));
}

Engine::Routine UISurvivalPlayingStatusContent::coUpdate(Engine::Ref<UISurvivalPlayingStatusContent> self) {
    // Ends with its host.
    while (self) {
        self->refreshRemainTime();
        co_await Engine::waitForSeconds(kRefreshPeriod);
    }
}

namespace {
const Engine::TemplateFields<UISurvivalPlayingStatusContent> kTemplateFields =
    Engine::TemplateFields<UISurvivalPlayingStatusContent>("UISurvivalPlayingStatusContent")
        .field("m_remainTime", &UISurvivalPlayingStatusContent::m_remainTime)
        .field("m_starCount", &UISurvivalPlayingStatusContent::m_starCount)
        .field("m_eventMapOffset", &UISurvivalPlayingStatusContent::m_eventMapOffset);
}  // namespace
