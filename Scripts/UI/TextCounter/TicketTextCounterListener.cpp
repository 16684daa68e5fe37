/*
 * Shows a ticket count with its maximum taken from the Ticket table, on enabling and during a
 * count. Many counters can share the Ticket event type, so canLerp() picks out the events whose
 * first argument is this counter's id. The inherited event type starts as Gold and must be set to
 * Ticket for those events to get that far.
 */
#include "Scripts/UI/TextCounter/TicketTextCounterListener.h"

#include "Engine/Time/TextFormat.h"
#include "Engine/UI/Text.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/UI/TextCounter/TextCounterValue.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserTicket.h"

const TicketRow* TicketTextCounterListener::ticketRow() {
    // A separate flag is needed because a missing row also reads as null; without it the table
    // would be searched at every step of a count.
    if (!m_rowRead) {
        m_rowRead = true;
        m_ticketRow = GameTableManager::instance().getRow<TicketRow>(eTable::Ticket, m_ticketId);
    }
    return m_ticketRow;
}

int TicketTextCounterListener::maxCount() {
    const TicketRow* row = ticketRow();
    // A missing row counts as having no maximum, so the text falls back to the bare count.
    return row ? row->maxCount : 0;
}

void TicketTextCounterListener::onEnable() {
    if (m_ticketId <= 0 || !User::instance().isInitialized()) return;
    Engine::Text* t = text();
    if (!t) return;
    const int count = User::instance().userTicket().getCount(m_ticketId);
    const int max = maxCount();
    // A count of 3 with a maximum of 5 reads "3/5"; with a maximum of 0 it reads "3".
    t->setText(max > 0 ? Engine::TextFormat::format("{0}/{1}", count, max) : Engine::TextFormat::format("{0}", count));
}

void TicketTextCounterListener::setCount(double count) {
    if (m_ticketId <= 0) return;
    Engine::Text* t = text();
    if (!t) return;
    const int max = maxCount();
    if (max > 0) t->setText(Engine::TextFormat::format("{0}/{1}", static_cast<float>(count), max));
    else t->setText(Engine::TextFormat::format("{0}", TextCounterValue::toInt64(count)));
}

bool TicketTextCounterListener::canLerp(eTextLerpEvent, const std::vector<std::any>& arguments) {
    if (m_ticketId <= 0 || arguments.empty()) return false;
    const std::any& first = arguments.front();
    // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches the
    // exact held type, so an id stored as anything but int or long long is refused.
    if (const int* id = std::any_cast<int>(&first)) return *id == m_ticketId;
    if (const long long* id = std::any_cast<long long>(&first)) return *id == m_ticketId;
    return false;
}

namespace {
const Engine::TemplateFields<TicketTextCounterListener> kTemplateFields =
    Engine::TemplateFields<TicketTextCounterListener>("TicketTextCounterListener")
        .base<TextCounterListener>()
        .field("m_ticketId", &TicketTextCounterListener::setTicketId);
}  // namespace
