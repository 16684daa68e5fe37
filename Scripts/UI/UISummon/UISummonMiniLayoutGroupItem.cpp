/*
 * Shows the fish being summoned with a countdown and a gauge. refresh() decides from the current
 * summon id whether the item is visible and fills in picture and name, while update() moves the
 * time and gauge from the scheduler's work. They share m_canUpdate, which is true only while a
 * summon is believed to run, so update() does nothing until refresh() has found one.
 */
#include "Scripts/UI/UISummon/UISummonMiniLayoutGroupItem.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Helper/TweenHelper.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Summon/SummonManager.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/SummonTables.h"
#include "Scripts/UI/UIQuest/BookWindowCreateData.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"

namespace {
// Gives 0 when the manager is not there, which refresh() treats the same as no running summon.
int summonedId() { return SummonManager::initialized() ? SummonManager::instance()->curSummonedId() : 0; }
}  // namespace

void UISummonMiniLayoutGroupItem::awake() {
    Corvex::Console::check(m_textName.get() != nullptr, "UISummonMiniLayoutGroupItem: m_textName is null");
    Corvex::Console::check(m_textRemainTime.get() != nullptr, "UISummonMiniLayoutGroupItem: m_textRemainTime is null");
    Corvex::Console::check(m_imgTimeGauge.get() != nullptr, "UISummonMiniLayoutGroupItem: m_imgTimeGauge is null");
    Corvex::Console::check(m_fishLayoutGroupItem.get() != nullptr,
                           "UISummonMiniLayoutGroupItem: m_fishLayoutGroupItem is null");
}

void UISummonMiniLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    // A null createData skips the base class step, but the item still refreshes from the current
    // summon.
    if (createData) UILayoutGroupItem::initialize(createData);
    refresh();
}

void UISummonMiniLayoutGroupItem::refresh() {
    const int id = summonedId();
    Engine::Object* self = object();
    if (id <= 0) {
        // Cleared before the fade so that update() leaves the text and gauge alone while the item
        // fades out. The object itself stays active until the fade's callback.
        m_canUpdate = false;
        if (self->activeSelf())
            TweenHelper::fadeCanvasGroup(self, 1.0f, 0.0f, kFadeTime, 0.0f, true, Engine::Ease::Linear, {},
                                         [self] { self->setActive(false); });
        return;
    }
    const auto* summon = HudSupport::row<SummonTable>(eTable::Summon, id);
    // If either table row is missing, the previous picture and name stay, yet the item is still
    // shown and counts down.
    const auto* fish = summon ? HudSupport::row<FishTable>(eTable::Fish, summon->fishLinkId) : nullptr;
    if (fish) {
        HudSupport::setSprite(m_fishLayoutGroupItem.get(), fish->spriteName);
        if (m_textName) TextExtension::setText(*m_textName.get(), StringHelper::get(fish->nameId));
    }
    m_canUpdate = true;
    // Fades in only from the inactive state, so refreshing a visible item changes its content
    // without replaying the fade.
    if (!self->activeSelf()) {
        self->setActive(true);
        TweenHelper::fadeCanvasGroup(self, 0.0f, 1.0f, kFadeTime, 0.0f, true);
    }
}

void UISummonMiniLayoutGroupItem::update() {
    if (!m_canUpdate) return;
    const auto* work = GameSchedulerManager::initialized()
                           ? GameSchedulerManager::instance()->GetScheduleWork(eScheduler::Summon, summonedId())
                           : nullptr;
    // A summon whose work is gone hides the item at once, without the fade used in refresh().
    // Clearing m_canUpdate means a later refresh() is needed to start the countdown again.
    if (!work) {
        m_canUpdate = false;
        object()->setActive(false);
        return;
    }
    if (m_textRemainTime) TextExtension::setText(*m_textRemainTime.get(), TimeHelper::timeSpan_MMSS(work->RemainingTime()));
    // The gauge drains as the work advances: an Evaluate() of 0.25 gives a fill of 0.75.
    if (m_imgTimeGauge) m_imgTimeGauge->setFillAmount(1.0f - work->Evaluate());
}

void UISummonMiniLayoutGroupItem::onClick() {
    if (!HudSupport::isSingleGameIdle()) return;
    GameUIManager* ui = HudSupport::ui();
    if (!ui) return;
    UIBookWindowCreateData data;
    data.tab = eBookTab::Summon;
    ui->openBookWindow(data);
}

namespace {
const Engine::TemplateFields<UISummonMiniLayoutGroupItem> kTemplateFields =
    Engine::TemplateFields<UISummonMiniLayoutGroupItem>("UISummonMiniLayoutGroupItem")
        .field("m_textName", &UISummonMiniLayoutGroupItem::m_textName)
        .field("m_textRemainTime", &UISummonMiniLayoutGroupItem::m_textRemainTime)
        .field("m_imgTimeGauge", &UISummonMiniLayoutGroupItem::m_imgTimeGauge)
        .field("m_fishLayoutGroupItem", &UISummonMiniLayoutGroupItem::m_fishLayoutGroupItem)
        .method("onClick", &UISummonMiniLayoutGroupItem::onClick);
}  // namespace
