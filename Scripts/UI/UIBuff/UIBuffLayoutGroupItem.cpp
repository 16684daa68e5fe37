/*
 * Shows one buff in a HUD cell. initialize takes the buff id from the create data and writes the
 * value text, which stays as it is; update then uses the same id to fetch the buff's scheduled
 * work and rewrite the remaining time.
 */
#include "Scripts/UI/UIBuff/UIBuffLayoutGroupItem.h"

#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TextFormat.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"

void UIBuffLayoutGroupItem::awake() {
    Corvex::Console::check(m_imgIcon.get() != nullptr, "UIBuffLayoutGroupItem: m_imgIcon is null");
    Corvex::Console::check(m_textRemainTime.get() != nullptr, "UIBuffLayoutGroupItem: m_textRemainTime is null");
    Corvex::Console::check(m_textBuffValue.get() != nullptr, "UIBuffLayoutGroupItem: m_textBuffValue is null");
}

void UIBuffLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    // Create data of another type fails the cast and leaves the earlier id in force.
    if (auto* data = dynamic_cast<UIBuffLayoutGroupItemCreateData*>(createData)) m_buffId = data->buffId;
    const auto* row = HudSupport::row<BuffTable>(eTable::Buff, m_buffId);
    // Only rod buffs get a value here; for other types the text and its colour stay untouched.
    if (!row || row->buffType != eBuffType::Rod || !m_textBuffValue) return;
    // The fraction is cut, so 12.9 shows as +12. Infinity and NaN become 0 first, as converting
    // them to an integer is undefined.
    const double value = std::isfinite(row->buffValue) ? std::trunc(row->buffValue) : 0.0;
    TextExtension::setText(*m_textBuffValue.get(), Engine::TextFormat::format("+{0}", static_cast<long long>(value)));
    m_textBuffValue->setColor(GameSettings::instance().fishing().buffTextColor.rodBuffColor);
}

void UIBuffLayoutGroupItem::update() {
    if (m_buffId <= 0 || !GameSchedulerManager::initialized()) return;
    const auto* work = GameSchedulerManager::instance()->GetScheduleWork(eScheduler::Buff, m_buffId);
    // When no work is found for the buff, the last time written stays on screen.
    if (work && m_textRemainTime) TextExtension::setText(*m_textRemainTime.get(), TimeHelper::timeSpan_MMSS(work->RemainingTime()));
}

namespace {
const Engine::TemplateFields<UIBuffLayoutGroupItem> kTemplateFields =
    Engine::TemplateFields<UIBuffLayoutGroupItem>("UIBuffLayoutGroupItem")
        .field("m_imgIcon", &UIBuffLayoutGroupItem::m_imgIcon)
        .field("m_textRemainTime", &UIBuffLayoutGroupItem::m_textRemainTime)
        .field("m_textBuffValue", &UIBuffLayoutGroupItem::m_textBuffValue);
}  // namespace
